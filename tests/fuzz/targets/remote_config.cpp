// Whatever the remote configuration says, the game starts and can be played, every number that it took lies
// in its range, and no product is offered whose contents are unknown. The input is an object of texts by key,
// and the seeds hold every key that the game reads.
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/json.h"
#include "engine/ui/canvas.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/tour.h"
#include "game/board/chain/board_timings.h"
#include "game/flow/remote_numbers.h"
#include "game/framework/remote/remote_services_manager.h"
#include "game/monetisation/purchases/iap_helper.h"
#include "game/monetisation/shop/iap_button.h"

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

/// Values that do not fit, and tables that name only some products.
const std::vector<std::string> HOSTILE{
    R"({"AOADelayTimer": "2147483648", "ReviewLevel": "4294967308", "AOAShowDay": "99999999999",
        "ADSCooldown": "-1"})",
    R"({"AOADelayTimer": "-1", "ADSCooldown": "nan", "ReviewLevel": "0"})",
    R"({"AdData": "{\"DelayInterTimer\": -1, \"AllInterstitialLevel\": 1e12}",
        "AdTargetARPDAU": "{\"TargetARPDAU\": 1e40, \"InterstitialLevel\": -1}"})",
    R"({"PackagesData": "{\"Items\": [{\"PackageName\": \"Small Golds Package\", \"Value\": \"G|600\"}]}"})",
    R"({"PackagesData": "{\"Items\": []}"})",
};

/// Whether the number lies in its range, the bounds included.
template <class Number>
bool IsInRange(const Number& number) {
    const double value = number.value();
    return value >= number.lowest && value <= number.highest;
}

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
    std::vector<std::string> seeds{
        DumpJson(sound), R"({"DelayUntilMatch": "0.1", "TileChainDelay": "0.2", "TileMoveDelay": "0.4"})"};
    seeds.insert(seeds.end(), HOSTILE.begin(), HOSTILE.end());
    return seeds;
}

void Fuzz(std::string_view input) {
    Harness game;
    game.remote = input;
    Tour(game);
    for (const RemoteNumber& number : RemoteNumbers())
        Require(IsInRange(number), "a remote number is in its range");
    for (const BoardTiming& timing : BoardTimings())
        Require(IsInRange(timing), "a board timing is in its range");
    const auto& store = *Quendal::GameFramework::IAPHelper::Instance();
    for (const auto* button : Canvas::Main()->Object().GetAllInChildren<Cellvane::IAPButton>())
        Require(store.KnowsContents(button->packageName), "no product is offered whose contents are unknown");
    game.Quit();
}
