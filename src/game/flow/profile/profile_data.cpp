/*
 * Turns the player's record into JSON and back. One table of keys and fields drives both
 * directions, while the unfinished level and its tray are handled apart. Reading goes through
 * MemberReader, which contains a failure within its field, and ReadProfile then brings counters,
 * coins and boosters into range. The smaller converters serve the records nested in the profile.
 */
#include "game/flow/profile/profile_data.h"

#include <algorithm>
#include <charconv>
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
    // Writing passes a const profile and reading a mutable one, so a field added here is both
    // saved and loaded. Renaming a key leaves the value stored under the old one unread.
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

/// A number beyond an int's range is clamped, and so is one stored as its decimal text; anything else throws.
int ClampedInt(const json& value) {
    using Limits = std::numeric_limits<int>;
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Beyond 64 bits from_chars leaves the number at 0, so the sign has to come from the text.
        if (error == std::errc::result_out_of_range)
            return text.starts_with('-') ? Limits::min() : Limits::max();
        // Text such as "12a" parses as 12 but stops short of its end, and is refused.
        if (error != std::errc() || end != text.data() + text.size() || text.empty())
            throw std::invalid_argument("a number was expected");
        // "3000000000" fits 64 bits and becomes 2147483647 here.
        return static_cast<int>(std::clamp<int64_t>(number, Limits::min(), Limits::max()));
    }
    // Clamped before the cast, as casting a double outside int's range is undefined. A fraction is
    // cut: 2.9 gives 2.
    return static_cast<int>(std::clamp<double>(value.get<double>(), Limits::min(), Limits::max()));
}

/// Reads members one by one, and notes those that cannot be read, which keep their defaults and cost no
/// other.
struct MemberReader {
    template <class T>
    void operator()(const json& record, const char* key, T& field) const {
        const auto member = record.find(key);
        // An absent or null member silently keeps its default and is not reported as unread.
        if (member == record.end() || member->is_null()) return;
        try {
            Read(*member, field);
        } catch (const std::exception& error) {
            Unread(key, error.what());
        }
    }

    template <class T>
    void Read(const json& value, T& field) const {
        if constexpr (std::is_same_v<T, int>) {
            field = ClampedInt(value);
        } else {
            // Read into a copy, so that a throw halfway leaves the field as it was.
            T read = field;
            ReadValue(value, read);
            field = std::move(read);
        }
    }

    /// Booster by booster: one that cannot be read holds nothing, and costs no other.
    void Read(const json& value, std::vector<BoosterData>& boosters) const {
        // A booster's index is its kind, so an unreadable item keeps its place: {amount 3}, 7,
        // {amount 2} gives the amounts 3, 0 and 2.
        std::vector<BoosterData> read;
        // Throws when the value is not an array; operator() catches that, and the list keeps its
        // default.
        for (const json& item : value.get_ref<const json::array_t&>()) {
            BoosterData& booster = read.emplace_back();
            if (!item.is_object()) {
                Unread("boosterDatas", "a booster is not an object");
                continue;
            }
            (*this)(item, "amount", booster.amount);
            (*this)(item, "IsInfinityBooster", booster.IsInfinityBooster);
            booster.amount = std::max(booster.amount, 0);
        }
        boosters = std::move(read);
    }

    void Unread(const char* key, const char* why) const {
        Log::Error("[Profile] {} cannot be read and keeps its default: {}", key, why);
        // Each failure is logged, but ten bad amounts add the name "amount" once.
        if (std::find(unread.begin(), unread.end(), key) == unread.end()) unread.emplace_back(key);
    }

    std::vector<std::string>& unread;
};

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
    std::vector<std::string> unread;
    std::vector<BoosterData> read;
    // Wrapped in a list of one to share the reader's tolerance: a bad booster comes out empty
    // instead of throwing, and front() exists because each item yields one entry.
    MemberReader{unread}.Read(json::array({in}), read);
    booster = read.front();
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

ProfileData ReadProfile(const json& in, std::vector<std::string>& unread) {
    if (!in.is_object()) throw std::invalid_argument("a JSON object was expected");
    ProfileData profile;
    const MemberReader read{unread};
    ForEachLastingField(profile, [&](const char* key, auto& field) { read(in, key, field); });
    // A counter stored as -5 becomes 0, and 2000000000 becomes 1000000000.
    profile.currentLevel = std::clamp(profile.currentLevel, 0, MAX_LEVEL_COUNTER);
    profile.loopLevel = std::clamp(profile.loopLevel, 0, MAX_LEVEL_COUNTER);
    // What the player holds is never below nothing, whatever the record says.
    profile.ingameCurrency = std::max(profile.ingameCurrency, 0);
    DropUnknownKinds(profile.boosterDatas);
    try {
        // The tray belongs to the board, so both are read in one try and a failure of either drops
        // both, reported under the board's key alone.
        ReadField(in, "savedRandomStacks", profile.savedRandomStacks);
        ReadField(in, "savedLevelProgress", profile.savedLevelProgress);
    } catch (const std::exception& error) {
        read.Unread("savedLevelProgress", error.what());
        profile.savedRandomStacks.reset();
        profile.savedLevelProgress.reset();
    }
    return profile;
}

void from_json(const json& in, ProfileData& profile) {
    std::vector<std::string> unread;
    // Assigned only after ReadProfile returns, so a throw leaves the caller's profile untouched.
    // The names of unread fields are lost here; a caller that needs them uses ReadProfile.
    profile = ReadProfile(in, unread);
}
