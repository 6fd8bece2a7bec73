#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/task.h"
#include "game/board/boosters/booster_type.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

/// One row of the booster table.
struct BoosterConfig {
    /// The kind, which is also the row's position.
    int ID = 0;
    std::string Name;
    /// The displayed level from which it can be used.
    int UnlockLevel = 0;
    /// Coins for one, when none is held.
    int Price = 0;
    int Value = 0;
    /// How many a new player gets.
    int DefaultValue = 0;
    int OfferAmount = 0;
    int Weight = 0;
};

void from_json(const nlohmann::json& in, BoosterConfig& row);

/// The booster table, from remote configuration or else from the data folder.
class BoostersConfig : public SingletonMonoNoAutoGen<BoostersConfig> {
public:
    // What a row of the remote table keeps to: `DefaultValue`, `Value` and `OfferAmount` are amounts from 0
    // to MAX_AMOUNT, `Price` is 0 to MAX_PRICE coins, `UnlockLevel` 1 to MAX_UNLOCK_LEVEL, `Weight` 0 to
    // MAX_WEIGHT, and `ID` is the row's position. There is a row for each kind, and no more.
    static constexpr int MAX_AMOUNT = 999;
    static constexpr int MAX_PRICE = 1'000'000;
    static constexpr int MAX_UNLOCK_LEVEL = 1'000'000;
    static constexpr int MAX_WEIGHT = 1'000'000;

    /// Whether a row of the remote table makes sense at that position.
    static bool IsSound(const BoosterConfig& row, int position);

    /// Each remote row that is not sound is refused, with a log line, and the file's row at its place is
    /// used. A remote table that does not parse gives way to the file as a whole.
    Task<> Initialize();
    bool IsInitialized() const { return !_configs.empty(); }
    int Count() const { return static_cast<int>(_configs.size()); }

    /// Null when there is no such row.
    const BoosterConfig* GetConfig(int ID) const { return ID >= 0 && ID < Count() ? &_configs[ID] : nullptr; }
    const BoosterConfig* GetConfig(Cellvane::BoosterType type) const {
        return GetConfig(static_cast<int>(type));
    }
    /// The first booster that unlocks at exactly this level, or -1.
    int GetUnlockedBoosterID(int level) const;
    /// The sum of the weights up to the first row that is still locked.
    int GetTotalWeight(int currentLevel) const;

    std::string remoteKey = "BoosterConfig";

private:
    std::vector<BoosterConfig> _configs;
};
