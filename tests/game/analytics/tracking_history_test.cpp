/*
 * Drives TrackingHistoryHelper through several runs and days on one storage and checks the
 * milestones and totals it reports. Each counter has a value for today and one for the whole life
 * of the installation; both are stored, and a new day clears only the first. Milestone events come
 * before the summary event of the same step. Time is moved by hand with Skip(), so a test chooses
 * whether a launch falls on the same day, a later one or an earlier one.
 */
#include "engine/core/json.h"
#include "engine/storage/save_store.h"
#include "game/analytics/analytics_fixture.h"
#include "game/analytics/history/tracking_history_helper.h"

namespace {

using RozovezEver::TrackingHistoryHelper;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double DAY = 86400;

class TrackingHistoryTest : public AnalyticsFixture {
protected:
    static TrackingHistoryHelper& History() { return TrackingHistoryHelper::Instance(); }

    // One start of the game as the player sees it: a new run, then Init(), then the login. Only
    // the events of this run are returned.
    Lines LogIn() {
        Launch();
        History().Init();
        History().TrackUserLogin();
        return Take();
    }

    Lines EndLevels(int count) {
        for (int i = 0; i < count; ++i) History().TrackLevelComplete();
        return Take();
    }
};

// The lifetime figure counts days after the first, not starts: it stays at 1 for the second start
// of the day. Setting the clock back does not open a new day either, so today's count goes on to 3
// and the day remains 1.
TEST_F(TrackingHistoryTest, StartsAreCountedByDayAcrossRuns) {
    EXPECT_THAT(LogIn(), ElementsAre("login_today_1", "user_login today='1' total_life_time='0'"));
    Skip(DAY);
    EXPECT_THAT(LogIn(), ElementsAre("login_today_1", "login_1", "user_login today='1' total_life_time='1'"));
    EXPECT_THAT(LogIn(), ElementsAre("user_login today='2' total_life_time='1'"));
    Skip(-DAY);
    EXPECT_THAT(LogIn(), ElementsAre("login_today_3", "user_login today='3' total_life_time='1'"));
    EXPECT_EQ(History().CurrentDay(), 1);
}

TEST_F(TrackingHistoryTest, RewardedAdsCountAsAdsAndANewDayResetsOnlyToday) {
    Launch();
    for (int i = 0; i < 4; ++i) History().TrackRWAdsComplete();
    // Below the milestone at 5 each rewarded ad sends just one ad_complete, hence four events for
    // four ads. The fifth, in a new run, reaches the milestone of both counters at once.
    EXPECT_EQ(Take().size(), 4u);
    Launch();
    History().TrackRWAdsComplete();
    EXPECT_THAT(Take(), ElementsAre("ad_rw_complete_5", "ad_complete_5",
                                    "ad_complete today='5' total_life_time='5'"));
    Skip(3 * DAY);
    // Time passing alone does not change the day; the next tracked event does. That event then
    // clears today's count of every kind, so the rewarded ads read 0 although an ordinary ad was
    // tracked.
    EXPECT_EQ(History().CurrentDay(), 0);
    History().TrackAdsComplete();
    EXPECT_THAT(Take(), ElementsAre("ad_complete today='1' total_life_time='6'"));
    EXPECT_EQ(History().GetTrackingHistory().adsRWComplete.today, 0);
    EXPECT_EQ(History().CurrentDay(), 3);
}

TEST_F(TrackingHistoryTest, EachTierOfAdValueHasItsOwnCounter) {
    using Tracker = void (TrackingHistoryHelper::*)();
    // Milestone and event names are listed separately because one cannot be derived from the
    // other, as "rw_high_" and "rw_ad_high" show.
    const std::tuple<Tracker, std::string, std::string> tiers[] = {
        {&TrackingHistoryHelper::TrackShowRW_High, "rw_high_", "rw_ad_high"},
        {&TrackingHistoryHelper::TrackShowRW_VeryHigh, "rw_ad_very_high_", "rw_ad_very_high"},
        {&TrackingHistoryHelper::TrackShowRW_ExtremelyHigh, "rw_ad_extreme_high_", "rw_ad_extreme_high"},
        {&TrackingHistoryHelper::TrackShowRW_SuperHigh, "rw_ad_super_high_", "rw_ad_super_high"},
        {&TrackingHistoryHelper::TrackShowFS_High2, "fs_ad_high2_", "fs_high_2"},
        {&TrackingHistoryHelper::TrackShowFS_VeryHigh, "fs_ad_very_high_", "fs_very_high"},
    };
    // The second round runs after a relaunch and must continue at 2. If two tiers shared a
    // counter, the later one would already be ahead in the first round.
    for (const std::string count : {"1", "2"}) {
        Launch();
        for (const auto& [track, milestone, event] : tiers) {
            (History().*track)();
            EXPECT_THAT(Take(),
                        ElementsAre(milestone + count,
                                    fmt::format("{0} today='{1}' total_life_time='{1}'", event, count)));
        }
    }
}

TEST_F(TrackingHistoryTest, RemoteMilestonesReplaceTheDefaultsUnlessTheyAreUnreadable) {
    // Entries of a list that are no usable number are skipped one by one, so 3 survives between
    // its neighbours, and the order of the list does not matter. A missing list, a field of the
    // wrong type or broken JSON brings back the defaults as a whole: the readable "1" beside a bad
    // userLoginString is not used.
    const std::pair<std::string, Lines> cases[] = {
        {R"({"levelCompleteString": " 4, 2"})", {"complete_level_2", "complete_level_4"}},
        {R"({"levelCompleteString": "x,3,,99999999999"})", {"complete_level_3"}},
        {R"({"levelCompleteString": ""})", {}},
        {R"({"levelCompleteList": [1]})", {"complete_level_5"}},
        {R"({"levelCompleteString": "1", "userLoginString": 7})", {"complete_level_5"}},
        {"{broken", {"complete_level_5"}},
    };
    for (const auto& [config, expected] : cases) {
        Launch({{"TrackingHistoryConfig", config}});
        // Storage is shared by all the launches, so without this reset the second case would start
        // at six levels and miss its low milestones.
        SaveStore::Stage("tracking_history", nlohmann::json::object());
        EXPECT_EQ(EndLevels(6), expected) << config;
    }
}

// A mark is sent when the whole minutes exceed it. 190 seconds are 3 minutes, which passes 1 but
// not 3; the 50 seconds of the next run make 240, or 4 minutes, and send 3.
TEST_F(TrackingHistoryTest, AMinuteMarkIsSentOnceItHasBeenLeftBehind) {
    const auto play = [this](double seconds) {
        Skip(seconds);
        History().TrackPlayTime();
        return Take();
    };
    Launch();
    // Time before Init() is not counted; these ten minutes would otherwise set off later marks in
    // the next step.
    EXPECT_THAT(play(600), IsEmpty());
    History().Init();
    EXPECT_THAT(play(190), ElementsAre("time_play_today_1", "time_play_1"));
    Launch();
    History().Init();
    EXPECT_THAT(play(50), ElementsAre("time_play_today_3", "time_play_3"));
    EXPECT_THAT(play(50), IsEmpty());
    // The skipped day is not play time: today's count starts afresh and reaches 2 minutes, which
    // passes mark 1 again, while the lifetime mark 1 is not repeated.
    Skip(DAY);
    Launch();
    History().Init();
    EXPECT_THAT(play(120), ElementsAre("time_play_today_1"));
}

TEST_F(TrackingHistoryTest, AStoredCountAtItsLimitStaysThere) {
    Launch();
    // This is the largest 32-bit signed integer, so one more level would overflow unless the
    // counter stops there.
    SaveStore::Stage("tracking_history", ParseJson(R"({"completeLevel": {"total_life_time": 2147483647}})"));
    EndLevels(1);
    EXPECT_EQ(History().GetTrackingHistory().completeLevel.total_life_time, 2147483647);
}

}  // namespace
