/*
 * Raises counters in one saved record and sends an analytics event when a counter meets a
 * milestone. A count first passes through CheckNextDay, which loads the record if needed and
 * begins a new day when one is due; then the counter rises, is compared with its list, and the
 * record is staged for saving. Completed ads, shown ads and logins also send their plain counts
 * each time. Play time differs: it grows by many seconds at once, so it keeps lists of the marks
 * already reported instead of waiting for an exact match.
 */
#include "game/analytics/history/tracking_history_helper.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/save_store.h"
#include "game/analytics/counting.h"
#include "game/framework/analytics/analytics_helper.h"
#include "game/framework/remote/remote_services_manager.h"
#include "game/framework/utils/text.h"

namespace RozovezEver {

using namespace Quendal::GameFramework;

namespace {

// Init loads and Save stages under this one key, so a changed key would leave the counts of
// existing players unread.
constexpr std::string_view SAVE_KEY = "tracking_history";
constexpr int SECONDS_PER_DAY = 86400;

/// The names of the milestone events; the milestone takes the place of {0}.
namespace TrackingHistoryTemplate {

constexpr std::string_view AD_COMPLETE = "ad_complete_{0}";
constexpr std::string_view AD_RW_COMPLETE = "ad_rw_complete_{0}";
constexpr std::string_view COMPLETE_LEVEL = "complete_level_{0}";
constexpr std::string_view LOGIN = "login_{0}";
constexpr std::string_view LOGIN_TODAY = "login_today_{0}";
constexpr std::string_view TIME_PLAY = "time_play_{0}";
constexpr std::string_view TIME_PLAY_TODAY = "time_play_today_{0}";
// These names follow no common pattern with the events that carry the plain counts: `rw_high_{0}`
// goes with `rw_ad_high`, and `fs_ad_high2_{0}` with `fs_high_2`. That is why callers pass both
// names and neither is built from the other.
constexpr std::string_view RW_HIGH = "rw_high_{0}";
constexpr std::string_view RW_VERY_HIGH = "rw_ad_very_high_{0}";
constexpr std::string_view RW_EXTREME_HIGH = "rw_ad_extreme_high_{0}";
constexpr std::string_view RW_SUPER_HIGH = "rw_ad_super_high_{0}";
constexpr std::string_view FS_VERY_HIGH = "fs_ad_very_high_{0}";
constexpr std::string_view FS_HIGH_2 = "fs_ad_high2_{0}";

}  // namespace TrackingHistoryTemplate

using namespace TrackingHistoryTemplate;

// Falls back to the built-in lists when the remote text is empty or fails to parse. A failure
// halfway drops the lists that were already read too, since a fresh config is returned.
TrackingHistoryConfig LoadConfig() {
    const std::string text =
        RemoteServicesManager::Instance().GetStringValueRemoteConfig("TrackingHistoryConfig", "");
    if (text.empty()) return {};
    Log::Warning("[TrackingHistoryConfig]{}", text);
    try {
        return ParseJson(text).get<TrackingHistoryConfig>();
    } catch (const std::exception& error) {
        Log::Error("[TrackingHistoryConfig]{}", error.what());
        return {};
    }
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void SendMilestone(std::string_view milestoneTemplate, int milestone) {
    AnalyticsHelper::LogEvent(Replace(milestoneTemplate, "{0}", std::to_string(milestone)));
}

// The match is on equality, which suits counts that go up one at a time: with 5 in the list, the
// step from 4 to 5 sends the event and the step to 6 does not. A milestone that a new remote list
// puts below the present count is not made up for.
void CountTowards(int& count, const std::vector<int>& milestones, std::string_view milestoneTemplate) {
    count = CountUp(count);
    if (Contains(milestones, count)) SendMilestone(milestoneTemplate, count);
}

void SendCounts(std::string_view eventName, const HistoryCount& counter) {
    AnalyticsHelper::LogEvent(eventName, {{"today", std::to_string(counter.today)},
                                          {"total_life_time", std::to_string(counter.total_life_time)}});
}

void SendPassedMinutes(int64_t seconds, const std::vector<int>& marks, std::vector<int>& reported,
                       std::string_view milestoneTemplate) {
    for (const int mark : marks) {
        // Minutes are whole and must exceed the mark: mark 3 still waits at 239 seconds, which is
        // 3 minutes, and goes out from 240. One long interval can pass several marks, and each is
        // then sent in the same call.
        if (mark >= seconds / 60 || Contains(reported, mark)) continue;
        SendMilestone(milestoneTemplate, mark);
        // The list is part of the saved record, so a mark that went out before a restart is not
        // sent again after it.
        reported.push_back(mark);
    }
}

}  // namespace

void TrackingHistoryHelper::Init() {
    // A second load would replace the counts in memory and restart the play-time interval.
    if (_isInitialize) return;
    _lastInterval = Time::RealSeconds();
    _trackingHistory = SaveStore::Load<TrackingHistory>(SAVE_KEY).value_or(TrackingHistory());
    _trackingHistoryConfig = LoadConfig();
    _isInitialize = true;
}

void TrackingHistoryHelper::TrackUserLogin() {
    // Comes before everything else, because the comparison with CurrentDay below needs the loaded
    // record and the present day.
    CheckNextDay();
    HistoryCountOnePerDay& logins = _trackingHistory.loginHistory;
    CountTowards(logins.today, _trackingHistoryConfig.userLoginPerDayList, LOGIN_TODAY);
    // `today` rises at each start, but the lifetime count only at the first start of a day. Three
    // starts on day 4 add three to `today` and one to the lifetime count, as the first sets
    // `lastTrackingDay` to 4.
    if (logins.lastTrackingDay != CurrentDay()) {
        logins.lastTrackingDay = CurrentDay();
        CountTowards(logins.total_life_time, _trackingHistoryConfig.userLoginList, LOGIN);
    }
    SendCounts("user_login", logins);
    Save();
}

void TrackingHistoryHelper::TrackLevelComplete() {
    Count(_trackingHistory.completeLevel, _trackingHistoryConfig.levelCompleteList, COMPLETE_LEVEL);
    Save();
}

void TrackingHistoryHelper::TrackAdsComplete() {
    Count(_trackingHistory.adsComplete, _trackingHistoryConfig.adsCompleteList, AD_COMPLETE);
    SendCounts("ad_complete", _trackingHistory.adsComplete);
    Save();
}

void TrackingHistoryHelper::TrackRWAdsComplete() {
    Count(_trackingHistory.adsRWComplete, _trackingHistoryConfig.adsRWCompleteList, AD_RW_COMPLETE);
    // Also stages the record, which by now holds the rewarded count, so no Save is needed here.
    TrackAdsComplete();
}

void TrackingHistoryHelper::TrackPlayTime() {
    // CheckNextDay would load the record by itself, so this test has to come first to keep the
    // call without effect before Init.
    if (!_isInitialize) return;
    // The day changes before the time is added, so an interval that spans the change counts wholly
    // towards the new day.
    CheckNextDay();
    const double now = Time::RealSeconds();
    const auto elapsed = static_cast<int64_t>(now - _lastInterval);
    _lastInterval = now;

    HistoryPlayTime& played = _trackingHistory.playTime;
    // Both totals are kept in seconds; SendPassedMinutes turns them into minutes for the
    // comparison.
    played.today = CountUp(played.today, elapsed);
    played.total_life_time = CountUp(played.total_life_time, elapsed);
    SendPassedMinutes(played.today, _trackingHistoryConfig.playTimeInMinsPerDayList, played.todayCheckPoint,
                      TIME_PLAY_TODAY);
    SendPassedMinutes(played.total_life_time, _trackingHistoryConfig.playTimeInMinsList,
                      played.totalLifeTimeCheckPoint, TIME_PLAY);
    Save();
}

void TrackingHistoryHelper::TrackShowRW_High() {
    TrackingAvailableEvent(_trackingHistory.adsRW_HighComplete, RW_HIGH, "rw_ad_high");
}

void TrackingHistoryHelper::TrackShowRW_VeryHigh() {
    TrackingAvailableEvent(_trackingHistory.adsRW_VeryHighComplete, RW_VERY_HIGH, "rw_ad_very_high");
}

void TrackingHistoryHelper::TrackShowRW_ExtremelyHigh() {
    TrackingAvailableEvent(_trackingHistory.adsRW_ExtremelyComplete, RW_EXTREME_HIGH, "rw_ad_extreme_high");
}

void TrackingHistoryHelper::TrackShowRW_SuperHigh() {
    TrackingAvailableEvent(_trackingHistory.adsRW_SuperHighComplete, RW_SUPER_HIGH, "rw_ad_super_high");
}

void TrackingHistoryHelper::TrackShowFS_High2() {
    TrackingAvailableEvent(_trackingHistory.adsFS_High2Complete, FS_HIGH_2, "fs_high_2");
}

void TrackingHistoryHelper::TrackShowFS_VeryHigh() {
    TrackingAvailableEvent(_trackingHistory.adsFS_VeryHighComplete, FS_VERY_HIGH, "fs_very_high");
}

void TrackingHistoryHelper::CheckNextDay() {
    // Counting into a record that was never read would replace the stored one.
    Init();
    // Days are counted from the moment of the first open, not from midnight: 172799 seconds is
    // still day 1, and 172800 begins day 2.
    const int day = AnalyticsHelper::TimeSinceFirstOpen() / SECONDS_PER_DAY;
    // Only a later day begins anew. If the clock gives an earlier one, the record and its counts
    // for today stay.
    if (day > CurrentDay()) _trackingHistory.BeginDay(day);
}

// Only the lifetime count is held against the milestones. `counter` refers into
// `_trackingHistory`, which Init fills in place, so the reference stays good even when this call
// is the one that loads the record. Saving is left to the caller.
void TrackingHistoryHelper::Count(HistoryCount& counter, const std::vector<int>& milestones,
                                  std::string_view milestoneTemplate) {
    CheckNextDay();
    counter.today = CountUp(counter.today);
    CountTowards(counter.total_life_time, milestones, milestoneTemplate);
}

// The ad tiers share one milestone list but have a counter and event names each. The plain counts
// go out on every call, whether or not a milestone was met.
void TrackingHistoryHelper::TrackingAvailableEvent(HistoryCount& counter, std::string_view milestoneTemplate,
                                                   std::string_view eventName) {
    Count(counter, _trackingHistoryConfig.adsAvailableList, milestoneTemplate);
    SendCounts(eventName, counter);
    Save();
}

void TrackingHistoryHelper::Save() const {
    SaveStore::Stage(SAVE_KEY, _trackingHistory);
}

}  // namespace RozovezEver
