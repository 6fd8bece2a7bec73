/*
 * Builds the booster table from a local file and an optional remote one, then answers lookups by
 * row, unlock level and weight. Initialize reads the local file first, because Mend draws on it to
 * replace or complete remote rows. Only remote rows are checked; local ones are taken as they are.
 * Throughout, a row's position stands for its kind, so rows are replaced in place or cut from the
 * end, never removed from the middle.
 */
#include "game/board/boosters/boosters_config.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/framework/config/json_helper.h"

namespace {

constexpr int KINDS = static_cast<int>(Cellvane::BoosterType::Count);

bool IsWithin(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

/// The rows in place of the file's, as far as they are sound, and the file's where they are not.
std::vector<BoosterConfig> Mend(std::vector<BoosterConfig> remote, const std::vector<BoosterConfig>& local) {
    if (remote.size() > KINDS) {
        Log::Error("[BoosterConfig] The remote table has {} rows, so those after the first {} are refused",
                   remote.size(), KINDS);
        remote.resize(KINDS);
    }
    for (int position = 0; position < static_cast<int>(remote.size()); ++position) {
        if (BoostersConfig::IsSound(remote[position], position)) continue;
        const bool hasLocal = position < static_cast<int>(local.size());
        Log::Error("[BoosterConfig] The remote row {} makes no sense, so {}", position,
                   hasLocal ? "the local one is used" : "the table ends before it");
        // The table must not have a gap. If remote row 1 is refused and the file has just one row,
        // the table is cut to row 0, and remote row 2 goes too, even if it is sound.
        if (!hasLocal) {
            remote.resize(position);
            break;
        }
        remote[position] = local[position];
    }
    // Completes a short remote table: one remote row and three local ones give remote row 0 and
    // local rows 1 and 2.
    for (size_t position = remote.size(); position < std::min<size_t>(local.size(), KINDS); ++position)
        remote.push_back(local[position]);
    return remote;
}

}  // namespace

void from_json(const nlohmann::json& in, BoosterConfig& row) {
    ReadField(in, "ID", row.ID);
    ReadField(in, "Name", row.Name);
    ReadField(in, "UnlockLevel", row.UnlockLevel);
    ReadField(in, "Price", row.Price);
    ReadField(in, "Value", row.Value);
    ReadField(in, "DefaultValue", row.DefaultValue);
    ReadField(in, "OfferAmount", row.OfferAmount);
    ReadField(in, "Weight", row.Weight);
}

// A row that never got an UnlockLevel is refused, since its default of 0 lies below the lowest
// allowed value of 1.
bool BoostersConfig::IsSound(const BoosterConfig& row, int position) {
    return row.ID == position && IsWithin(row.DefaultValue, 0, MAX_AMOUNT) &&
           IsWithin(row.Value, 0, MAX_AMOUNT) && IsWithin(row.OfferAmount, 0, MAX_AMOUNT) &&
           IsWithin(row.Price, 0, MAX_PRICE) && IsWithin(row.UnlockLevel, 1, MAX_UNLOCK_LEVEL) &&
           IsWithin(row.Weight, 0, MAX_WEIGHT);
}

Task<> BoostersConfig::Initialize() {
    const std::string localText = co_await JsonHelper::LoadLocalConfig(remoteKey + ".dat");
    std::vector<BoosterConfig> local;
    try {
        if (!localText.empty()) local = JsonHelper::FromJson<BoosterConfig>(localText);
    } catch (const std::exception& failure) {
        // `local` stays empty, and loading goes on, as the remote table may still do. If that
        // fails as well, the table is empty and IsInitialized stays false.
        Log::Error("The local {} does not parse: {}", remoteKey, failure.what());
    }
    if (const std::string remote = JsonHelper::LoadRemoteConfig(remoteKey); !remote.empty()) {
        try {
            // Assigned only after the whole remote text has parsed, so a failure leaves nothing
            // half filled and control falls through to the local rows.
            _configs = Mend(JsonHelper::FromJson<BoosterConfig>(remote), local);
            co_return;
        } catch (const std::exception& failure) {
            Log::Error("The remote {} does not parse, so the local file is used: {}", remoteKey,
                       failure.what());
        }
    }
    _configs = std::move(local);
}

int BoostersConfig::GetUnlockedBoosterID(int level) const {
    for (const BoosterConfig& row : _configs) {
        if (row.UnlockLevel == level) return row.ID;
    }
    return -1;
}

int BoostersConfig::GetTotalWeight(int currentLevel) const {
    int total = 0;
    for (const BoosterConfig& row : _configs) {
        // Stops at the first locked row instead of skipping it, so the order of rows matters. With
        // unlock levels 3, 8 and 5 and a current level of 6, only the first weight counts.
        if (row.UnlockLevel > currentLevel) break;
        total += row.Weight;
    }
    return total;
}
