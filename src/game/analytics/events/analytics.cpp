/*
 * Builds the game's analytics records and sends them on. The three NewLog functions add the game
 * master's persistent parameters and hand the record to AnalyticsHelper; the functions after them
 * pick the event name and the parameters. Some also change stored state: level starts are counted
 * until a finish resets the count, and finished levels and interstitials are entered in the
 * tracking history. Items gained or spent are reported a second time, to CCAnalytics.
 */
#include "game/analytics/events/analytics.h"

#include <utility>

#include <fmt/core.h>

#include "engine/storage/preferences.h"
#include "game/analytics/counting.h"
#include "game/analytics/events/cc_analytics.h"
#include "game/analytics/events/event_names.h"
#include "game/analytics/events/level_texts.h"
#include "game/analytics/history/tracking_history_helper.h"
#include "game/flow/game_master.h"
#include "game/framework/analytics/analytics_helper.h"
#include "game/framework/utils/common_utils.h"

namespace RozovezEver::Analytics {

namespace AnalyticsHelper = Quendal::GameFramework::AnalyticsHelper;
using namespace EventParams;
using Quendal::GameFramework::CommonUtils::ConverDoubleToString;

namespace {

constexpr int LAST_FUNNEL_LEVEL = 20;

Record WithPersistentParameters(Record record) {
    // A popup that is still open when the application quits reports after the game master has gone.
    GameMaster* master = GameMaster::Instance();
    // The record is moved only on the path that has a master; on the other it goes out as it came
    // in.
    return master ? master->AddPersistTrackingParamToLogEvent(std::move(record)) : record;
}

const char* NameOf(FailReason reason) {
    // Every reason other than OutOfSlot is reported as "Retry".
    return reason == FailReason::OutOfSlot ? "OutOfSlot" : "Retry";
}

const char* NameOf(ContinueGameType type) {
    // Indexed by the enum's value, so the names must keep the order of ContinueGameType, and a
    // type added there needs a name here, or the read runs past the end.
    constexpr const char* NAMES[] = {"GIVE_UP", "REVIVE_COIN", "REVIVE_ADS", "RETRY"};
    return NAMES[static_cast<int>(type)];
}

// Returns the id that was sent, whether it was given or made here.
std::string LogItem(std::string_view eventName, std::string_view itemId, int amount,
                    std::string_view location, std::string_view transactionId) {
    std::string id(transactionId);
    // Made from the user and the time when the caller has no id. This needs a living game master,
    // which WithPersistentParameters can do without.
    if (id.empty())
        id = GameMaster::Instance()->UserID() + "_" + ConverDoubleToString(AnalyticsHelper::GetTimestamp());
    NewLogEvent(eventName, {{LEVEL_NO, LevelText()},
                            {LOOP_LEVEL_NO, LoopLevelText()},
                            {ITEM_ID, itemId},
                            {AMOUNT, amount},
                            {TRANSACTION_ID, id},
                            {LOCATION, location}});
    return id;
}

}  // namespace

void NewLogEvent(std::string_view eventName, Record record) {
    AnalyticsHelper::LogEvent(eventName, WithPersistentParameters(std::move(record)));
}

void NewLogFunnelEvent(std::string_view eventName, Record record) {
    AnalyticsHelper::LogFunnelEvent(eventName, WithPersistentParameters(std::move(record)));
}

void NewLogFTUEEvent(std::string_view eventName, Record record) {
    AnalyticsHelper::LogFTUEEvent(eventName, WithPersistentParameters(std::move(record)));
}

void LogLevelStart() {
    NewLogEvent(TrackingEvents::LEVEL_START,
                {{LEVEL, GameMaster::Instance()->DisplayLevel()}, {PLAY_MODE, MAIN_GAME}});
    // Counts the starts since the last finish: a level begun three times without a finish in
    // between adds 3.
    IncreaseAccummulateCount(LEVEL_ACCUMMULATED);
}

void LogLevelFinish(int level, std::string_view result, std::string_view reason, int duration,
                    int boosterCount, int adDuration) {
    // Neither of these two calls looks at `result`: a finish of any kind enters the history and
    // resets the count of starts.
    TrackingHistoryHelper::Instance().TrackLevelComplete();
    ResetAccummulateCount(LEVEL_ACCUMMULATED);
    // The level and the duration go out as text, the booster count and the ad duration as numbers.
    // Changing one of them changes the type that the receiving side gets.
    NewLogEvent(TrackingEvents::LEVEL_END, {{LEVEL, std::to_string(level)},
                                            {PLAY_MODE, MAIN_GAME},
                                            {SUCCESS, result},
                                            {REASON, reason},
                                            {DURATION, std::to_string(duration)},
                                            {USE_BOOSTER, boosterCount},
                                            {AD_DURATION, adDuration}});
}

void LogEventLevel(int level_no, bool isFinish) {
    // Level 20 still sends "level20_start" and "level20_finish"; level 21 sends nothing.
    if (level_no > LAST_FUNNEL_LEVEL) return;
    NewLogFunnelEvent(fmt::format("level{}_{}", level_no, isFinish ? "finish" : "start"));
}

void LogEventContinueEndgame(const ContinueFailedTrackingParam& record) {
    // Kept as well as sent, so that later code can read the last continue through
    // lastMatchTrackParam. The next continue overwrites it.
    lastMatchTrackParam() = record;
    NewLogEvent(TrackingEvents::LEVEL_CONTINUE, {{LEVEL, record.displayLevel},
                                                 {PLAY_MODE, MAIN_GAME},
                                                 {REASON, NameOf(record.failReason)},
                                                 {CONTINUE_TYPE, NameOf(record.type)}});
}

// Gives out a reference that callers can write through, as LogEventContinueEndgame does. The
// optional is empty until something has been stored, so readers have to test it.
std::optional<ContinueFailedTrackingParam>& lastMatchTrackParam() {
    return PerRun<std::optional<ContinueFailedTrackingParam>>();
}

void LogEventClickADS(std::string_view ad_format, std::string_view location, std::string_view mis_type,
                      double mis_time) {
    NewLogEvent(TrackingEvents::QDL_AD_CLICK, {{PLAY_MODE, MAIN_GAME},
                                               {LEVEL_NO, LevelText()},
                                               {AD_FORMAT, ad_format},
                                               {LOCATION, location},
                                               {MISLEADING_TYPE, mis_type},
                                               {MISLEADING_TIME, mis_time}});
}

void LogWatchInterstitial(std::string_view location) {
    TrackingHistoryHelper::Instance().TrackAdsComplete();
    NewLogEvent(TrackingEvents::WATCH_INTERSTITIAL, {{LEVEL_NO, LevelText()}, {LOCATION, location}});
}

void LogFunnelPurchaseNoAds() {
    NewLogFunnelEvent(TrackingEvents::IAP_NO_ADS);
}

void LogFunnelPurchaseNoAdsOffer() {
    NewLogFunnelEvent(TrackingEvents::IAP_NO_ADS_OFFER);
}

void LogEventRestoreIAPSuccess() {
    NewLogEvent(TrackingEvents::IAP_RESTORE_SUCCESS);
}

void LogEventRestoreIAPFailed() {
    NewLogEvent(TrackingEvents::IAP_RESTORE_FAILED);
}

void LogEventPurchaseIAPSuccess(std::string_view id, std::string_view iso_currency_code,
                                double localizedPrice, std::string_view transaction_id) {
    NewLogEvent(TrackingEvents::IAP_PURCHASE_SUCCESS,
                {{IAP_ITEM_ID, id},
                 {ISO_CURRENCY_CODE, iso_currency_code},
                 {LOCALIZED_PRICE, ConverDoubleToString(localizedPrice)},
                 {TRANSACTION_ID, transaction_id}});
}

void LogEventPurchaseIAPFailed(std::string_view id, std::string_view fail_reason) {
    NewLogEvent(
        TrackingEvents::IAP_PURCHASE_FAILED,
        {{IAP_ITEM_ID, id}, {IAP_FAIL_REASON, fail_reason.empty() ? "Cancel Purchase" : fail_reason}});
}

std::string LogSourceItem(std::string_view itemId, int amount, std::string_view location,
                          std::string_view transactionId) {
    // The id goes back to the caller, who can use it to tie other records to this one. CCAnalytics
    // is not given it.
    std::string id = LogItem(TrackingEvents::SOURCE, itemId, amount, location, transactionId);
    CCAnalytics::LogResourceSource(itemId, amount, location);
    return id;
}

// Gives no id back, unlike LogSourceItem, so a caller who needs to know it has to pass in its own.
void LogSinkItem(std::string_view itemId, int amount, std::string_view location,
                 std::string_view transactionId) {
    LogItem(TrackingEvents::SINK, itemId, amount, location, transactionId);
    CCAnalytics::LogResourceSink(itemId, amount, location);
}

// `fallback` is what a key that was never stored counts as.
int GetAccummulateCount(std::string_view key, int fallback) {
    return Preferences::GetInt(key, fallback);
}

void IncreaseAccummulateCount(std::string_view key) {
    // CountUp stops at the largest int, so a stored 2147483647 stays as it is and does not
    // overflow.
    Preferences::SetInt(key, CountUp(GetAccummulateCount(key)));
}

void ResetAccummulateCount(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

}  // namespace RozovezEver::Analytics
