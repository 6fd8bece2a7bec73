#pragma once

#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "game/analytics/history/tracking_history.h"
#include "game/analytics/history/tracking_history_config.h"

namespace RozovezEver {

/// Counts what the player does, today and ever, and sends an event for each milestone that a count reaches.
/// Every count is saved at once.
class TrackingHistoryHelper {
public:
    static TrackingHistoryHelper& Instance() { return PerRun<TrackingHistoryHelper>(); }

    /// Loads the record and the remote milestones, once. A count that comes earlier does it by itself.
    void Init();
    bool IsInitialize() const { return _isInitialize; }

    /// Whole days from the first open to the last count; 0 before Init.
    int CurrentDay() const { return _trackingHistory.currentDay; }
    const TrackingHistory& GetTrackingHistory() const { return _trackingHistory; }

    /// A start of the game. The day of the first open is not counted as a login day.
    void TrackUserLogin();
    void TrackLevelComplete();
    void TrackAdsComplete();
    /// Counts as a completed ad as well.
    void TrackRWAdsComplete();
    /// Adds the whole seconds of real time since the last call, or since Init. Does nothing before Init.
    void TrackPlayTime();

    void TrackShowRW_High();
    void TrackShowRW_VeryHigh();
    void TrackShowRW_ExtremelyHigh();
    void TrackShowRW_SuperHigh();
    void TrackShowFS_High2();
    void TrackShowFS_VeryHigh();

private:
    void CheckNextDay();
    void Count(HistoryCount& counter, const std::vector<int>& milestones, std::string_view milestoneTemplate);
    void TrackingAvailableEvent(HistoryCount& counter, std::string_view milestoneTemplate,
                                std::string_view eventName);
    void Save() const;

    TrackingHistory _trackingHistory;
    TrackingHistoryConfig _trackingHistoryConfig;
    double _lastInterval = 0;
    bool _isInitialize = false;
};

}  // namespace RozovezEver
