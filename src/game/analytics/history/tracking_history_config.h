#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace RozovezEver {

/// The counts that are milestones, in any order.
struct TrackingHistoryConfig {
    std::vector<int> adsCompleteList{5, 10, 15, 20, 50};
    /// For each tier of ad value.
    std::vector<int> adsAvailableList{1, 2, 5, 10, 15};
    std::vector<int> adsRWCompleteList{5, 10, 15, 20, 50};
    std::vector<int> levelCompleteList{5, 10, 15, 20, 25, 30, 35};
    std::vector<int> userLoginPerDayList{1, 3, 7, 14, 30};
    std::vector<int> userLoginList{1, 3, 7, 14, 30};
    std::vector<int> playTimeInMinsPerDayList{1, 3, 7, 14, 30};
    std::vector<int> playTimeInMinsList{1, 3, 7, 14, 30};
};

/// Each list comes as comma-separated text, under its name with "String" for "List". A piece that is no whole
/// number is left out, so the empty text switches a milestone off.
void from_json(const nlohmann::json& in, TrackingHistoryConfig& config);

}  // namespace RozovezEver
