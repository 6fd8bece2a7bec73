// No value in the package table takes coins or boosters away from a buyer, and one of the shipped form grants
// exactly what it says.
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "engine/core/json.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/tour.h"
#include "game/flow/game_master.h"
#include "game/monetisation/packages/packages_handler.h"
#include "game/monetisation/purchases/purchase_grants.h"
#include "levels/play/way_in.h"

namespace {

constexpr const char* PRODUCT = "Daily Offer";

/// One run serves all inputs, with the player's record put back before each.
struct Buyer : Harness {
    Buyer() {
        StartTour(*this);
        ClearTheWay(*this);
        record = Profile().Profile();
        record.ingameCurrency = 100;
        record.boosterDatas.assign(3, {.amount = 3});
    }

    static UserProfile& Profile() { return GameMaster::Instance()->GetUserProfile(); }

    ProfileData record;
};

/// What a value of the shipped form grants, read here on its own: "G|coins", alone or followed by six parts
/// "_kind|amount" that name the kinds 0 to 5 once each, with coins up to 100,000,000 and amounts up to 999.
/// Nothing for any other value.
std::optional<ProfileData> Granted(std::string_view value, const ProfileData& before) {
    static const std::regex SHAPE("G[|]([0-9]{1,9})((_[0-9][|][0-9]{1,3}){6})?");
    static const std::regex PART("_([0-9])[|]([0-9]{1,3})");
    const std::string text(value);
    std::smatch whole;
    if (!std::regex_match(text, whole, SHAPE) || std::stoi(whole[1]) > 100'000'000) return std::nullopt;
    ProfileData after = before;
    after.ingameCurrency += std::stoi(whole[1]);
    std::set<int> kinds;
    const std::string parts = whole[2];
    for (auto part = std::sregex_iterator(parts.begin(), parts.end(), PART); part != std::sregex_iterator();
         ++part) {
        const int kind = std::stoi((*part)[1]);
        if (!kinds.insert(kind).second || kind > 5) return std::nullopt;
        if (kind < static_cast<int>(after.boosterDatas.size()))
            after.boosterDatas[kind].amount += std::stoi((*part)[2]);
    }
    return after;
}

}  // namespace

std::vector<std::string> Seeds() {
    return {"G|600", "G|1500_0|3_1|3_2|3_3|0_4|0_5|0", "G|2147483647_0|2147483647_0|1_1|1_1|-1_2|0_2|9"};
}

void Fuzz(std::string_view input) {
    static Buyer buyer;
    buyer.log.lines.clear();
    Buyer::Profile().SetProfile(buyer.record);
    const nlohmann::json row{{"PackageName", PRODUCT}, {"Value", input}};
    buyer.data.files["PackagesData.dat"] = DumpJson({{"Items", nlohmann::json::array({row})}});
    PackagesHandler::Instance()->Initialize();
    buyer.Frames(3);

    PurchaseGrants().DeliverUnpaid(PRODUCT, [] {});
    const ProfileData& after = Buyer::Profile().Profile();
    Require(after.ingameCurrency >= buyer.record.ingameCurrency, "no coins are lost");
    for (size_t kind = 0; kind < buyer.record.boosterDatas.size(); ++kind)
        Require(after.boosterDatas[kind].amount >= buyer.record.boosterDatas[kind].amount,
                "no booster is lost");
    // The table's text holds the value as JSON does, so it is read back as JSON would.
    if (const std::optional<ProfileData> due =
            Granted(ParseJson(DumpJson(input)).get<std::string>(), buyer.record)) {
        Require(after.ingameCurrency == due->ingameCurrency, "a value of the shipped form grants its coins");
        for (size_t kind = 0; kind < buyer.record.boosterDatas.size(); ++kind)
            Require(after.boosterDatas[kind].amount == due->boosterDatas[kind].amount,
                    "a value of the shipped form grants its boosters");
    }
}
