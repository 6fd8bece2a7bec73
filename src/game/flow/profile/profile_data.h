#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/board/level/hexa_level_data.h"

enum class TutorialType { GAMEPLAY = 0, BOOSTER_HOLE = 1, BOOSTER_HAMMER = 2, BOOSTER_TOOLBOX = 3 };

/// What the player holds of one kind of booster.
struct BoosterData {
    int amount = 0;
    bool IsInfinityBooster = false;

    bool operator==(const BoosterData&) const = default;
};

/// The levels, coins and boosters of a player, as the online record holds them.
struct SyncedProgress {
    int currentLevel = 0;
    int loopLevel = 0;
    int ingameCurrency = 0;
    std::vector<BoosterData> boosterDatas;

    bool operator==(const SyncedProgress&) const = default;
};

/// All local progress of the player, stored whole under these field names.
struct ProfileData {
    /// One bit for each booster whose free unit has been claimed.
    int freeRewardMask = 0;
    /// The local midnight that began the last recorded day, as a time stamp.
    std::string todayTime;
    bool changedName = false;
    /// The stamp of the online record when this device last knew what it held, which was `syncedProgress`.
    std::string syncTime;
    SyncedProgress syncedProgress;
    /// The stamp of a write of the online record whose answer has not come, and what `syncedProgress` is
    /// once it is known to have landed.
    std::string pendingSyncTime;
    SyncedProgress pendingProgress;
    /// The tray that goes with `savedLevelProgress`: a colour string for each slot.
    std::optional<std::vector<std::string>> savedRandomStacks;
    std::optional<LevelDataProgress> savedLevelProgress;
    /// Fixed levels won.
    int currentLevel = 0;
    /// Levels won after the fixed ones ran out.
    int loopLevel = 0;
    int ingameCurrency = 0;
    /// Whether the new player's grant has been given.
    bool isOldUser = false;
    /// -1 until one is chosen.
    int savedQualityLevel = -1;
    /// In universal time.
    int timeStampInSeconds_firstTimeOpen = 0;
    /// Indexed by Cellvane::BoosterType; grows on demand.
    std::vector<BoosterData> boosterDatas;
    std::optional<std::string> countryCode;
    std::string userId;
    std::string userName;
    std::string googleId;
    std::string appleId;
    std::string facebookId;
    int userAvatar = 0;
    std::vector<TutorialType> passedTutorial;

    bool operator==(const ProfileData&) const = default;
};

/// The highest value of a level counter: low enough that no sum of levels overflows.
inline constexpr int MAX_LEVEL_COUNTER = 1'000'000'000;

void to_json(nlohmann::json& out, const BoosterData& booster);
void from_json(const nlohmann::json& in, BoosterData& booster);
void to_json(nlohmann::json& out, const SyncedProgress& progress);
void from_json(const nlohmann::json& in, SyncedProgress& progress);
void to_json(nlohmann::json& out, const ProfileData& profile);
/// As ReadProfile.
void from_json(const nlohmann::json& in, ProfileData& profile);
/// Field by field: a field that cannot be read keeps its default, and its name is added to `unread`. A number
/// beyond its range is clamped, one stored as its decimal text is read as that number, no amount held is
/// below 0, and boosters past the known kinds are dropped. A saved board or tray that cannot be read is
/// dropped. Only a record that is not an object throws.
ProfileData ReadProfile(const nlohmann::json& in, std::vector<std::string>& unread);
