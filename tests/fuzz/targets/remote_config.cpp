// Whatever the remote configuration says, the game starts and can be played. The input is an object of texts
// by key, and the seeds hold every key that the game reads.
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/json.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/tour.h"
#include "game/framework/remote/remote_services_manager.h"

namespace {

using Quendal::GameFramework::RemoteServicesManager;

/// The tables that the game reads under their own names.
const std::set<std::string> TABLES{"BoosterConfig", "PackagesData"};

/// A sound value for each other key.
const std::map<std::string, std::string> SAMPLES{
    {"ABGroup", "B"},
    {"AdConversionRate", R"({"RW_Low": 1, "RW_High": 2.53, "RW_VeryHigh": 4.12, "RW_ExtremelyHigh": 8.75,
        "RW_SuperHigh": 10.53, "FS_High": 2.83, "FS_VeryHigh": 4.12, "FS_High_2": 2.83})"},
    {"AdData", R"({"BannerLevel": 2, "InterstitialHighRevLevel": 10, "AllInterstitialLevel": 20,
        "StartDelayInterTimer": 120, "DelayInterTimer": 120})"},
    {"AdTargetARPDAU", R"({"TargetARPDAU": 15.03, "ARPDAUMultiplyLevel2": 2, "ARPDAUMultiplyLevel3": 3,
        "StartDelayInterTimer": 120, "DelayInterTimerLevel1": 120, "DelayInterTimerLevel2": 60,
        "DelayInterTimerLevel3": 30, "OverideLoginDay": 2, "OverrideDelayTimer": 30, "InterstitialLevel": 10})"},
    {"ADSCooldown", "30"},
    {"AOADelayTimer", "30"},
    {"AOAShowDay", "0"},
    {"CheatPass", "abc"},
    {"DelayUntilMatch", "0.1"},
    {"EnableAdInteligent", "true"},
    {"latest_version", "9.0.1"},
    {"ReviewLevel", "30"},
    {"TileChainDelay", "0.2"},
    {"TileMoveDelay", "0.4"},
    {"TrackingHistoryConfig", R"({"adsCompleteString": "1,2", "levelCompleteString": "30",
        "userLoginString": "1,3", "playTimeInMinsString": "0,1"})"},
    {"WeeklyOfferPriority", "1,2,3"},
};

/// Starts the game, tours it, and plays a little.
void Tour(Harness& game) {
    StartTour(game);
    VisitPages(game);
    PlayALittle(game);
}

/// The keys that the game asks for on the tour, which must be those that the seeds know of: a key that is
/// read elsewhere is one that the tour does not reach.
std::set<std::string> KeysRead() {
    Harness game;
    Tour(game);
    const auto& asked = RemoteServicesManager::Instance().KeysAsked();
    std::set<std::string> keys(asked.begin(), asked.end());
    game.Quit();
    std::set<std::string> known = TABLES;
    for (const auto& [key, sample] : SAMPLES) known.insert(key);
    if (keys != known)
        throw std::logic_error(fmt::format("the game reads the keys {} and the seeds know {}", keys, known));
    return keys;
}

}  // namespace

std::vector<std::string> Seeds() {
    nlohmann::json sound = nlohmann::json::object();
    for (const std::string& key : KeysRead())
        sound[key] = TABLES.contains(key) ? Shipped(key + ".dat") : SAMPLES.at(key);
    return {DumpJson(sound),
            R"({"DelayUntilMatch": "0.1", "TileChainDelay": "0.2", "TileMoveDelay": "0.4"})"};
}

void Fuzz(std::string_view input) {
    Harness game;
    game.remote = input;
    Tour(game);
    game.Quit();
}
