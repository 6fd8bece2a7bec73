#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace RozovezEver {

struct HistoryCount {
    int today = 0;
    int total_life_time = 0;
};

/// Its lifetime count is of days, not of occurrences.
struct HistoryCountOnePerDay : HistoryCount {
    int lastTrackingDay = 0;
};

/// In seconds, with the minute marks that have been reported.
struct HistoryPlayTime {
    int64_t today = 0;
    int64_t total_life_time = 0;
    std::vector<int> todayCheckPoint;
    std::vector<int> totalLifeTimeCheckPoint;
};

/// What the player of this installation has done, stored whole under these field names.
struct TrackingHistory {
    /// Moves on to `day`, on which nothing has been done yet.
    void BeginDay(int day);

    /// Whole days from the first open to the last count.
    int currentDay = 0;
    HistoryCount adsComplete;
    HistoryCount adsRWComplete;
    // Full-screen and rewarded ads by their value.
    HistoryCount adsFS_VeryHighComplete;
    HistoryCount adsFS_High2Complete;
    HistoryCount adsRW_SuperHighComplete;
    HistoryCount adsRW_HighComplete;
    HistoryCount adsRW_VeryHighComplete;
    HistoryCount adsRW_ExtremelyComplete;
    /// Wins, losses and retries alike.
    HistoryCount completeLevel;
    HistoryCountOnePerDay loginHistory;
    HistoryPlayTime playTime;
};

void to_json(nlohmann::json& out, const TrackingHistory& history);
void from_json(const nlohmann::json& in, TrackingHistory& history);

}  // namespace RozovezEver
