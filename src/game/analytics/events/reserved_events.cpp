/*
 * Turns game happenings into records of named parameters and passes them to the senders declared
 * in analytics.h: most go to NewLogEvent, a few to the funnel and FTUE senders. The level is read
 * from the GameMaster when the builder runs, not taken from the caller. Most builders change
 * nothing, but the loop level pair shares the LEVEL_ACCUMMULATED preference, and the finish of a
 * loop level and a completed rewarded ad are entered in the tracking history before its counts are
 * read.
 */
#include "game/analytics/events/reserved_events.h"

#include <string>

#include <fmt/core.h>

#include "game/analytics/events/analytics.h"
#include "game/analytics/events/event_names.h"
#include "game/analytics/events/level_texts.h"
#include "game/analytics/history/tracking_history_helper.h"
#include "game/flow/game_master.h"

namespace RozovezEver::Analytics {

using namespace EventParams;

namespace {

// Read-only access to the counts. Changes go through the Track calls of TrackingHistoryHelper, and
// a builder that reports its own occurrence has to make that call before it reads from here.
const TrackingHistory& History() {
    return TrackingHistoryHelper::Instance().GetTrackingHistory();
}

}  // namespace

// Goes through the funnel sender, so it counts once in the life of an installation, however often
// it is called.
void LogFunnelGameStart() {
    NewLogFunnelEvent(TrackingEvents::GAMEPLAY_START);
}

// Sends the displayed level twice, as text under level_no and as a number under level.
void LogLoopLevelStart() {
    const GameMaster& master = *GameMaster::Instance();
    NewLogEvent(TrackingEvents::LOOP_LEVEL_START,
                {{LEVEL_NO, LevelText()},
                 {LOOP_LEVEL_NO, LoopLevelText()},
                 {ACCUMULATED_COUNT, GetAccummulateCount(LEVEL_ACCUMMULATED)},
                 {AB_GROUP, master.ABGroup()},
                 {LEVEL, master.DisplayLevel()}});
    // Raised only after the event has been sent, so that the event carries the count before this
    // start. From a preference of 1, the first start sends 1 and leaves 2; a second start with no
    // finish between them sends 2.
    IncreaseAccummulateCount(LEVEL_ACCUMMULATED);
}

void LogLoopLevelFinish(int duration) {
    // Has to precede the record, which reads the completeLevel counts that follow from this call.
    TrackingHistoryHelper::Instance().TrackLevelComplete();
    const GameMaster& master = *GameMaster::Instance();
    // Expects the level to have been advanced already: with 13 on display, the finished level is
    // "12".
    const std::string finished = std::to_string(master.DisplayLevel() - 1);
    NewLogEvent(TrackingEvents::LOOP_LEVEL_FINISH,
                {{LEVEL_NO, finished},
                 {DISPLAY_LEVEL, finished},
                 {LOOP_LEVEL_NO, LoopLevelText()},
                 {DURATION, duration},
                 {TODAY, History().completeLevel.today},
                 {TOTAL_LIFE_TIME, History().completeLevel.total_life_time},
                 {AB_GROUP, master.ABGroup()}});
    // Back to 1, so the next start is reported as the first since a level ended.
    ResetAccummulateCount(LEVEL_ACCUMMULATED);
}

void LogEventFinalLevel(int level_no, bool isFinish) {
    // The level is part of the event's name: 30 with isFinish set gives "finallevel30_finish",
    // otherwise "finallevel30_start". A different level is therefore a different event to the
    // funnel sender.
    const std::string eventName = fmt::format("finallevel{}_{}", level_no, isFinish ? "finish" : "start");
    const Record record{{LEVEL_NO, std::to_string(level_no)}};
    // The record is passed by value and copied here. Moving it into this call would leave nothing
    // dependable for the FTUE sender below, which has its own condition for sending.
    NewLogFunnelEvent(eventName, record);
    NewLogFTUEEvent(eventName, record);
}

void LogEventNullLevelData(std::string_view version) {
    NewLogEvent(TrackingEvents::LEVEL_DATA_NULL, {{LEVEL_NO, LevelText()}, {VERSION, version}});
}

void LogEventGoHome(std::string_view location) {
    NewLogEvent(TrackingEvents::GO_HOME, {{LOCATION, location}});
}

// Uses the same event name as CCAnalytics::LogAdRevenue, but sends the value as a float and names
// no currency.
void LogADSRevenueSDK(std::string_view ad_format, float value, std::string_view location) {
    NewLogEvent(TrackingEvents::AD_REVENUE_SDK, {{PLAY_MODE, MAIN_GAME},
                                                 {LEVEL_NO, LevelText()},
                                                 {AD_FORMAT, ad_format},
                                                 {VALUE, value},
                                                 {LOCATION, location}});
}

// Reports the watching only; the tracking history is left alone, in contrast to
// LogEventRewardAdSuccess.
void LogEventRewardAdWatch(std::string_view location) {
    NewLogEvent(TrackingEvents::RW_AD_WATCH, {{LEVEL_NO, LevelText()}, {LOCATION, location}});
}

void LogEventRewardAdSuccess(std::string_view location) {
    // Comes before the counts are read, so that the event reports them with this ad taken into
    // account.
    TrackingHistoryHelper::Instance().TrackRWAdsComplete();
    const HistoryCount& ads = History().adsRWComplete;
    NewLogEvent(TrackingEvents::REWARD_ADS_SUCCESS, {{LEVEL_NO, LevelText()},
                                                     {LOCATION, location},
                                                     {TODAY, std::to_string(ads.today)},
                                                     {TOTAL_LIFE_TIME, std::to_string(ads.total_life_time)}});
}

void LogTutorialException(std::string_view command, std::string_view exception) {
    NewLogEvent(TrackingEvents::TUTORIAL_EXCEPTION, {{TUT_COMMAND, command}, {EXCEPTION, exception}});
}

void LogEventSkipTutorial(std::string_view location) {
    NewLogEvent(TrackingEvents::SKIP_TUTORIAL, {{LEVEL_NO, LevelText()}, {LOCATION, location}});
}

void LogEventCompleteTask(std::string_view itemId) {
    NewLogEvent(TrackingEvents::COMPLETE_TASK,
                {{LEVEL_NO, LevelText()}, {LOOP_LEVEL_NO, LoopLevelText()}, {ITEM_ID, itemId}});
}

void LogEventCompleteDailyTask() {
    NewLogEvent(TrackingEvents::COMPLETE_DAILY_TASK,
                {{LEVEL_NO, LevelText()}, {LOOP_LEVEL_NO, LoopLevelText()}});
}

void LogEventCollectionCompleted(std::string_view location) {
    NewLogEvent(TrackingEvents::COLLECTION_COMPLETED,
                {{LEVEL_NO, LevelText()}, {LOOP_LEVEL_NO, LoopLevelText()}, {LOCATION, location}});
}

// The day is the one last stored in the tracking history. Nothing here moves it on, so it can lag
// behind the calendar until the history next counts something.
void LogClaimFree6H() {
    NewLogEvent(TrackingEvents::CLAIM_FREE, {{LEVEL_NO, LevelText()},
                                             {LOOP_LEVEL_NO, LoopLevelText()},
                                             {CURRENT_DAY, std::to_string(History().currentDay)}});
}

// The level goes out as a number here, not through LevelText as in the neighbouring builders.
void LogLuckyWheelSpinCompleted(std::string_view spinId, std::string_view location) {
    NewLogEvent(
        TrackingEvents::LUCKY_WHEEL_COMPLETED,
        {{LEVEL_NO, GameMaster::Instance()->DisplayLevel()}, {SPIN_ID, spinId}, {LOCATION, location}});
}

// `eventName` travels as a parameter; the event itself is always complete_event_checkpoint.
void LogGameEventCompleteCheckpoint(std::string_view eventName, int itemId) {
    NewLogEvent(TrackingEvents::COMPLETE_EVENT_CHECKPOINT, {{LEVEL_NO, LevelText()},
                                                            {LOOP_LEVEL_NO, LoopLevelText()},
                                                            {EVENT_NAME, eventName},
                                                            {ITEM_ID, std::to_string(itemId)}});
}

void LogMissionPassCompleteCheckpoint(int checkpoint, int day) {
    NewLogEvent(TrackingEvents::MP_COMPLETE, {{CHECKPOINT, checkpoint}, {DAY, day}});
}

// Race, retry and checkpoint come from the caller and are sent as text; no race state is kept
// here.
void LogRaceRetryCount(int race, int retry, int checkpoint) {
    NewLogEvent(TrackingEvents::LOSE_RACING, {{LEVEL_NO, LevelText()},
                                              {RACE_NO, std::to_string(race)},
                                              {RETRY, std::to_string(retry)},
                                              {CHECKPOINT, std::to_string(checkpoint)}});
}

void LogRaceWinCount(int race, int retry, int completeCount) {
    NewLogEvent(TrackingEvents::COMPLETE_RACING, {{LEVEL_NO, LevelText()},
                                                  {RACE_NO, std::to_string(race)},
                                                  {RETRY, std::to_string(retry)},
                                                  {COMPLETE_NO, std::to_string(completeCount)}});
}

// Takes `retry` before `race`, the reverse of LogRaceRetryCount and LogRaceWinCount. Both are
// integers, so a swapped call still compiles.
void LogRaceStart(std::string_view location, int retry, int race) {
    NewLogEvent(TrackingEvents::START_RACING, {{LEVEL_NO, LevelText()},
                                               {LOCATION, location},
                                               {RETRY, std::to_string(retry)},
                                               {RACE_NO, std::to_string(race)}});
}

void LogRaceImpression(std::string_view location, int race) {
    NewLogEvent(TrackingEvents::RACING_IMPRESSION,
                {{LEVEL_NO, LevelText()}, {LOCATION, location}, {RACE_NO, std::to_string(race)}});
}

void LogClaimRewardBalloonRise(std::string_view location, int milestone) {
    NewLogEvent(TrackingEvents::CLAIM_BALLOON_RISE,
                {{LEVEL_NO, LevelText()}, {LOCATION, location}, {MILESTONE, std::to_string(milestone)}});
}

void LogEventCrownTourStart(int groupId) {
    NewLogEvent(TrackingEvents::HOT_STREAK_EVENT_START, {{GROUP_ID, std::to_string(groupId)}});
}

// The group id is written as text just as in LogEventCrownTourStart, so that the two events can be
// matched; score and streak stay numbers.
void LogEventCrownTourEnd(int groupId, int score, int maxStreak) {
    NewLogEvent(TrackingEvents::HOT_STREAK_EVENT_END,
                {{GROUP_ID, std::to_string(groupId)}, {SCORE, score}, {MAX_STREAK, maxStreak}});
}

}  // namespace RozovezEver::Analytics
