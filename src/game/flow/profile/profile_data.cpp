#include "game/flow/profile/profile_data.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/board/boosters/booster_type.h"

using nlohmann::json;

namespace {

/// Calls `visit` with the key and the field of everything but the unfinished level.
template <class Profile, class Visitor>
void ForEachLastingField(Profile& profile, Visitor visit) {
    visit("freeRewardMask", profile.freeRewardMask);
    visit("todayTime", profile.todayTime);
    visit("changedName", profile.changedName);
    visit("syncTime", profile.syncTime);
    visit("syncedProgress", profile.syncedProgress);
    visit("pendingSyncTime", profile.pendingSyncTime);
    visit("pendingProgress", profile.pendingProgress);
    visit("currentLevel", profile.currentLevel);
    visit("loopLevel", profile.loopLevel);
    visit("ingameCurrency", profile.ingameCurrency);
    visit("isOldUser", profile.isOldUser);
    visit("savedQualityLevel", profile.savedQualityLevel);
    visit("timeStampInSeconds_firstTimeOpen", profile.timeStampInSeconds_firstTimeOpen);
    visit("boosterDatas", profile.boosterDatas);
    visit("countryCode", profile.countryCode);
    visit("userId", profile.userId);
    visit("userName", profile.userName);
    visit("googleId", profile.googleId);
    visit("appleId", profile.appleId);
    visit("facebookId", profile.facebookId);
    visit("userAvatar", profile.userAvatar);
    visit("passedTutorial", profile.passedTutorial);
}

/// A number beyond an int's range is clamped; anything but a number throws.
int ClampedInt(const json& value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value.get<double>(), Limits::min(), Limits::max()));
}

/// Reads one member. One that cannot be read keeps the field's default, and costs no other field.
template <class T>
void ReadOrKeep(const json& record, const char* key, T& field) {
    const auto member = record.find(key);
    if (member == record.end() || member->is_null()) return;
    try {
        if constexpr (std::is_same_v<T, int>) {
            field = ClampedInt(*member);
        } else {
            T value = field;
            ReadValue(*member, value);
            field = std::move(value);
        }
    } catch (const std::exception& error) {
        Log::Error("[Profile] {} cannot be read and keeps its default: {}", key, error.what());
    }
}

/// The kinds that the game knows; a record holds no more.
void DropUnknownKinds(std::vector<BoosterData>& boosters) {
    constexpr size_t KINDS = static_cast<size_t>(Cellvane::BoosterType::Count);
    if (boosters.size() > KINDS) boosters.resize(KINDS);
}

}  // namespace

void to_json(json& out, const BoosterData& booster) {
    out = {{"amount", booster.amount}, {"IsInfinityBooster", booster.IsInfinityBooster}};
}

void from_json(const json& in, BoosterData& booster) {
    if (!in.is_object()) return;
    ReadOrKeep(in, "amount", booster.amount);
    ReadOrKeep(in, "IsInfinityBooster", booster.IsInfinityBooster);
    booster.amount = std::max(booster.amount, 0);
}

void to_json(json& out, const SyncedProgress& progress) {
    out = {{"currentLevel", progress.currentLevel},
           {"loopLevel", progress.loopLevel},
           {"ingameCurrency", progress.ingameCurrency},
           {"boosterDatas", progress.boosterDatas}};
}

void from_json(const json& in, SyncedProgress& progress) {
    ReadField(in, "currentLevel", progress.currentLevel);
    ReadField(in, "loopLevel", progress.loopLevel);
    ReadField(in, "ingameCurrency", progress.ingameCurrency);
    ReadField(in, "boosterDatas", progress.boosterDatas);
    DropUnknownKinds(progress.boosterDatas);
}

void to_json(json& out, const ProfileData& profile) {
    ForEachLastingField(profile, [&](const char* key, const auto& field) { out[key] = field; });
    out["savedRandomStacks"] = profile.savedRandomStacks;
    out["savedLevelProgress"] = profile.savedLevelProgress;
}

void from_json(const json& in, ProfileData& profile) {
    if (!in.is_object()) throw std::invalid_argument("a JSON object was expected");
    ForEachLastingField(profile, [&](const char* key, auto& field) { ReadOrKeep(in, key, field); });
    profile.currentLevel = std::clamp(profile.currentLevel, 0, MAX_LEVEL_COUNTER);
    profile.loopLevel = std::clamp(profile.loopLevel, 0, MAX_LEVEL_COUNTER);
    // What the player holds is never below nothing, whatever the record says.
    profile.ingameCurrency = std::max(profile.ingameCurrency, 0);
    DropUnknownKinds(profile.boosterDatas);
    try {
        ReadField(in, "savedRandomStacks", profile.savedRandomStacks);
        ReadField(in, "savedLevelProgress", profile.savedLevelProgress);
    } catch (const std::exception& error) {
        Log::Error("The saved board cannot be read and is dropped: {}", error.what());
        profile.savedRandomStacks.reset();
        profile.savedLevelProgress.reset();
    }
}
