#include "game/flow/profile/profile_data.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"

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

}  // namespace

void to_json(json& out, const BoosterData& booster) {
    out = {{"amount", booster.amount}, {"IsInfinityBooster", booster.IsInfinityBooster}};
}

void from_json(const json& in, BoosterData& booster) {
    ReadField(in, "amount", booster.amount);
    ReadField(in, "IsInfinityBooster", booster.IsInfinityBooster);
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
}

void to_json(json& out, const ProfileData& profile) {
    ForEachLastingField(profile, [&](const char* key, const auto& field) { out[key] = field; });
    out["savedRandomStacks"] = profile.savedRandomStacks;
    out["savedLevelProgress"] = profile.savedLevelProgress;
}

void from_json(const json& in, ProfileData& profile) {
    ForEachLastingField(profile, [&](const char* key, auto& field) { ReadField(in, key, field); });
    profile.currentLevel = std::clamp(profile.currentLevel, 0, MAX_LEVEL_COUNTER);
    profile.loopLevel = std::clamp(profile.loopLevel, 0, MAX_LEVEL_COUNTER);
    try {
        ReadField(in, "savedRandomStacks", profile.savedRandomStacks);
        ReadField(in, "savedLevelProgress", profile.savedLevelProgress);
    } catch (const std::exception& error) {
        Log::Error("The saved board cannot be read and is dropped: {}", error.what());
        profile.savedRandomStacks.reset();
        profile.savedLevelProgress.reset();
    }
}
