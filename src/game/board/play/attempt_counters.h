#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/storage/preferences.h"

/// What is counted over one attempt at a level. The counts are preferences, so they outlive the process.
namespace AttemptCounters {

struct Counter {
    int Get() const { return Preferences::GetInt(key); }
    void Set(int value) const {
        isTally ? Preferences::SetTally(key, value) : Preferences::SetInt(key, value);
    }
    /// Stops at the ends of an int, which a stored count may already be near.
    void Add(int amount) const {
        Set(static_cast<int>(std::clamp<int64_t>(int64_t{Get()} + amount, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max())));
    }

    std::string_view key;
    /// Counts by the second, and so waits for a commit.
    bool isTally = false;
};

inline constexpr Counter TotalPlayTimeInSecond{"PlayTime", true};
/// Spent in full-screen ads.
inline constexpr Counter TotalADSTimeInSecond{"ADSTime"};
inline constexpr Counter BoostersUsed{"BoostersCount"};
/// Losses, which make the tray kinder and the revive dearer.
inline constexpr Counter LostCount{"LostCount"};
/// Stacks offered in random trios.
inline constexpr Counter SpawnCount{"SpawnCount"};

}  // namespace AttemptCounters
