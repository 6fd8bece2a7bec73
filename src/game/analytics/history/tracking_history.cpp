/*
 * Resets the daily part of the player's history and converts the whole to and from JSON. One table
 * of counters drives the reset, the writing and the reading, so these three stay in step, while
 * logins and play time are handled by hand for their extra fields.
 */
#include "game/analytics/history/tracking_history.h"

#include <utility>

#include "engine/core/json.h"

namespace RozovezEver {

namespace {

// A new plain HistoryCount needs a row here, or it is neither reset, written nor read. The strings
// are the stored keys: a renamed one no longer matches saved data. Logins and play time have other
// types, which this member pointer cannot hold.
constexpr std::pair<const char*, HistoryCount TrackingHistory::*> COUNTERS[] = {
    {"adsComplete", &TrackingHistory::adsComplete},
    {"adsRWComplete", &TrackingHistory::adsRWComplete},
    {"adsFS_VeryHighComplete", &TrackingHistory::adsFS_VeryHighComplete},
    {"adsFS_High2Complete", &TrackingHistory::adsFS_High2Complete},
    {"adsRW_SuperHighComplete", &TrackingHistory::adsRW_SuperHighComplete},
    {"adsRW_HighComplete", &TrackingHistory::adsRW_HighComplete},
    {"adsRW_VeryHighComplete", &TrackingHistory::adsRW_VeryHighComplete},
    {"adsRW_ExtremelyComplete", &TrackingHistory::adsRW_ExtremelyComplete},
    {"completeLevel", &TrackingHistory::completeLevel},
};

// A template because HistoryPlayTime has 64-bit counts and does not derive from HistoryCount.
template <class Count>
nlohmann::json WriteCount(const Count& count) {
    return {{"today", count.today}, {"total_life_time", count.total_life_time}};
}

/// Gives the member that it read, for the fields that only some counts have.
template <class Count>
nlohmann::json ReadCount(const nlohmann::json& record, const char* key, Count& count) {
    // Starts as an object, so the reads below have one to look in even if nothing was stored under
    // `key`.
    nlohmann::json member = nlohmann::json::object();
    ReadField(record, key, member);
    ReadField(member, "today", count.today);
    ReadField(member, "total_life_time", count.total_life_time);
    return member;
}

}  // namespace

// Lifetime totals, the last login day and the lifetime marks survive: a counter at 4 today and 90
// in all becomes 0 and 90.
void TrackingHistory::BeginDay(int day) {
    currentDay = day;
    for (const auto& [name, counter] : COUNTERS) (this->*counter).today = 0;
    loginHistory.today = 0;
    playTime.today = 0;
    playTime.todayCheckPoint.clear();
}

void to_json(nlohmann::json& out, const TrackingHistory& history) {
    // Replaces whatever `out` held, so it must come before the members are added.
    out = {{"currentDay", history.currentDay}};
    for (const auto& [name, counter] : COUNTERS) out[name] = WriteCount(history.*counter);

    // The reference is to the member inside `out`, so the field added next lands in the stored
    // record.
    nlohmann::json& logins = out["loginHistory"] = WriteCount(history.loginHistory);
    logins["lastTrackingDay"] = history.loginHistory.lastTrackingDay;

    nlohmann::json& playTime = out["playTime"] = WriteCount(history.playTime);
    playTime["todayCheckPoint"] = history.playTime.todayCheckPoint;
    playTime["totalLifeTimeCheckPoint"] = history.playTime.totalLifeTimeCheckPoint;
}

void from_json(const nlohmann::json& in, TrackingHistory& history) {
    ReadField(in, "currentDay", history.currentDay);
    for (const auto& [name, counter] : COUNTERS) ReadCount(in, name, history.*counter);

    // Keeps the member that was read, since lastTrackingDay lies inside it and not at the top
    // level.
    const nlohmann::json logins = ReadCount(in, "loginHistory", history.loginHistory);
    ReadField(logins, "lastTrackingDay", history.loginHistory.lastTrackingDay);

    const nlohmann::json playTime = ReadCount(in, "playTime", history.playTime);
    ReadField(playTime, "todayCheckPoint", history.playTime.todayCheckPoint);
    ReadField(playTime, "totalLifeTimeCheckPoint", history.playTime.totalLifeTimeCheckPoint);
}

}  // namespace RozovezEver
