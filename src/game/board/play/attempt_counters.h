#pragma once

#include <string_view>

#include "engine/storage/preferences.h"

/// What is counted over one attempt at a level. The counts are preferences, so they outlive the process.
namespace AttemptCounters {

struct Counter {
    int Get() const { return Preferences::GetInt(key); }
    void Set(int value) const {
        isTally ? Preferences::SetTally(key, value) : Preferences::SetInt(key, value);
    }
    void Add(int amount) const { Set(Get() + amount); }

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
