// Whatever the remote configuration says, the game starts and can be played, every number that it took lies
// in its range, and no product is offered whose contents are unknown. The input is an object of texts by key,
// and the seeds hold every key that the game reads.
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/json.h"
#include "engine/ui/canvas.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/tour.h"
#include "game/board/chain/board_timings.h"
#include "game/flow/remote_numbers.h"
#include "game/framework/remote/remote_services_manager.h"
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

/// Each remote number as the game must take it, known here on its own: the built-in value, and the range
/// beyond which a remote value gives way to it.
struct Expected {
    std::string_view key;
    double builtIn, lowest, highest;
    bool isWhole;
};
constexpr Expected EXPECTED[]{
    {"ReviewLevel", 5, 1, 1'000'000'000, true},
    {"AOADelayTimer", 30, 0, 30 * 86400, true},
    {"AOAShowDay", 0, 0, 36500, true},
    {"ADSCooldown", 0, 0, 86400, false},
    // The board's timings, in seconds.
    {"DelayUntilMatch", 0.07, 0, 2, false},
    {"TileChainDelay", 0, 0, 2, false},
    {"TileMoveDelay", 0.5, 0, 2, false},
};

/// What the game holds for the key, among its remote numbers and board timings.
std::optional<double> HeldFor(std::string_view key) {
    for (const RemoteNumber& number : RemoteNumbers())
        if (number.remoteKey == key) return number.value();
    for (const BoardTiming& timing : BoardTimings())
        if (timing.remoteKey == key) return timing.value();
    return std::nullopt;
}

/// The value of a plain decimal text, such as "-12" or "0.5", which any reader of numbers takes alike;
/// nothing for any other text.
std::optional<double> PlainNumber(const std::string& text, bool isWhole) {
    static const std::regex WHOLE("-?[0-9]{1,15}");
    static const std::regex DECIMAL("-?[0-9]{1,15}([.][0-9]{1,6})?");
    if (!std::regex_match(text, isWhole ? WHOLE : DECIMAL)) return std::nullopt;
    return std::stod(text);
}

/// Holds each remote number to what the input asked of it: a plain number within the range is taken, anything
/// else gives the built-in value, and whatever the text, the number lies in the range.
void ExpectRemoteNumbers(std::string_view input) {
    const std::optional<nlohmann::json> asked = AsObject(input);
    Require(RemoteNumbers().size() + BoardTimings().size() == std::size(EXPECTED),
            "the game reads the remote numbers known here");
    for (const Expected& expected : EXPECTED) {
        const std::optional<double> held = HeldFor(expected.key);
        Require(held.has_value(), "the game reads the remote numbers known here");
        Require(*held >= expected.lowest && *held <= expected.highest, "a remote number is in its range");
        const nlohmann::json* text =
            asked && asked->contains(expected.key) ? &asked->at(expected.key) : nullptr;
        if (text && !text->is_string()) continue;
        std::optional<double> taken;
        if (text) taken = PlainNumber(text->get<std::string>(), expected.isWhole);
        if (text && !taken) continue;
        double due =
            taken && *taken >= expected.lowest && *taken <= expected.highest ? *taken : expected.builtIn;
        if (!expected.isWhole) due = static_cast<float>(due);
        Require(*held == due,
                "a remote number is the plain number asked for within its range, or else built in");
    }
}

/// The products that a row names, in the shipped package table or in the remote one.
std::set<std::string> NamedProducts(std::string_view input) {
    std::set<std::string> named;
    const auto addRows = [&](std::string_view text) {
        const std::optional<nlohmann::json> table = AsObject(text);
        if (!table || !table->contains("Items") || !table->at("Items").is_array()) return;
        for (const nlohmann::json& row : table->at("Items")) {
            if (row.is_object() && row.contains("PackageName") && row.at("PackageName").is_string())
                named.insert(row.at("PackageName").get<std::string>());
        }
    };
    addRows(Shipped("PackagesData.dat"));
    const std::optional<nlohmann::json> asked = AsObject(input);
    if (asked && asked->contains("PackagesData") && asked->at("PackagesData").is_string())
        addRows(asked->at("PackagesData").get<std::string>());
    return named;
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
    ExpectRemoteNumbers(input);
    const std::set<std::string> named = NamedProducts(input);
    for (const auto* button : Canvas::Main()->Object().GetAllInChildren<Cellvane::IAPButton>())
        Require(named.contains(button->packageName), "no product is offered whose contents are unknown");
    game.Quit();
}
