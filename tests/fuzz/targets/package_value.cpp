// No value in the package table takes coins or boosters away from a buyer.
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
    Require(PackagesHandler::Instance()->GetBundle(PRODUCT) ==
                Bundle::Parse(ParseJson(DumpJson(input)).get<std::string>()),
            "the table has the value");

    PurchaseGrants().DeliverUnpaid(PRODUCT, [] {});
    const ProfileData& after = Buyer::Profile().Profile();
    Require(after.ingameCurrency >= buyer.record.ingameCurrency, "no coins are lost");
    for (size_t kind = 0; kind < buyer.record.boosterDatas.size(); ++kind)
        Require(after.boosterDatas[kind].amount >= buyer.record.boosterDatas[kind].amount,
                "no booster is lost");
}
