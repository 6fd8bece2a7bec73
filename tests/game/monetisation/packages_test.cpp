/*
 * These tests check how products turn into what the player gets: the parsing of a bundle's value,
 * the table of packages, the store's catalogue, the weekly offers and the second tier of the
 * products that remove ads. Apart from the parser's, they put their own data file or remote
 * setting in place where they need one, launch the game, and then question its handlers directly.
 * Several fix what happens to duplicates: the first entry of a name counts, in the table and in
 * the catalogue alike.
 */
#include <string>
#include <utility>

#include "engine/core/json.h"
#include "game/flow/game_master.h"
#include "game/monetisation/packages/noads_system.h"
#include "game/monetisation/packages/packages_handler.h"
#include "game/monetisation/purchases/iap_helper.h"
#include "services/store/store_service.h"
#include "support/game_test.h"

using testing::ElementsAre;

namespace {

using PackagesTest = GameTest;
using Quendal::GameFramework::IAPHelper;

TEST(BundleTest, AValueGivesWhatCanBeReadOfIt) {
    // The second and third values begin alike, but only the longer one yields boosters: 0|1, 1|2
    // and 2|3 give Hammer 1, Swap 2 and Refresh 3, and the later 0|7 does not replace the 1. In
    // the fourth, 1|5 is still read among parts that cannot be. An amount too large for a 32-bit
    // int, or with a letter after its digits, counts as nothing; it is neither capped nor cut to
    // 12.
    const std::pair<const char*, Bundle> cases[] = {
        {"G|1200", {.Gold = 1200}},
        {"G|500_0|1_1|2_2|3", {.Gold = 500}},
        {"G|500_0|1_1|2_2|3_3|9_4|9_5|9_0|7", {.Gold = 500, .Refresh = 3, .Hammer = 1, .Swap = 2}},
        {"X|500_1|2_1|5_0_x|4_2|y_", {.Swap = 5}},
        {"G|99999999999", {}},
        {"G|12x", {}},
        {"G", {}},
        {"", {}},
    };
    for (const auto& [value, bundle] : cases) EXPECT_EQ(Bundle::Parse(value), bundle) << value;
}

TEST_F(PackagesTest, EveryShippedProductHasARowAndLargerCoinPacksAreBetterValue) {
    LaunchAt(2);
    const PackagesHandler& packages = *PackagesHandler::Instance();
    const StoreService& shop = Use<StoreService>();
    // With equal counts, the check of each product below also shows that no row is left without a
    // product, as long as no name repeats.
    ASSERT_EQ(shop.Products().size(), packages.Count());
    double lastRate = 0;
    for (const StoreProduct& product : shop.Products()) {
        EXPECT_TRUE(packages.HasPackage(product.name)) << product.name;
        // The coin packs are compared in catalogue order, so they must be listed from the smallest
        // to the largest.
        if (!product.name.ends_with("Golds Package")) continue;
        const double rate = packages.GetCoinAmount(product.name) / shop.PriceOf(product.name)->amount;
        // Compares with the pack before and stores this rate for the next one. The first pack is
        // held against 0, so it must give some coins.
        EXPECT_GT(rate, std::exchange(lastRate, rate)) << product.name;
    }
    // Fails if no name had the expected ending and the loop therefore compared nothing.
    EXPECT_GT(lastRate, 0);
}

// A store's catalogue may be long, and lists a product twice when its metadata is wrong.
TEST_F(PackagesTest, TheCatalogueIsReadInTimeThatGrowsWithItsLengthAndItsFirstEntryOfANameCounts) {
    // Every name is listed twice, so 1000 products make 2000 entries and may cost fewer than 3000
    // comparisons, where comparing each pair would take about two million. The second size shows
    // that the bound grows in step.
    for (const int products : {1000, 4000}) {
        SCOPED_TRACE(products);
        nlohmann::json catalog = {
            {"currency", "USD"}, {"symbol", "$"}, {"products", nlohmann::json::array()}};
        for (const char* copy : {"first", "second"}) {
            for (int i = 0; i < products; ++i)
                catalog["products"].push_back({{"name", fmt::format("Product {}", i)},
                                               {"id", fmt::format("{}.{}", copy, i)},
                                               {"price", 0.99}});
        }
        data.files["store_catalog.json"] = DumpJson(catalog);
        LaunchAt(2);
        // The count is of this run.
        EXPECT_LT(IAPHelper::NamesCompared(), 3 * products);
        for (const int i : {0, products - 1}) {
            const StoreProduct* product = IAPHelper::Instance()->GetProduction(fmt::format("Product {}", i));
            ASSERT_TRUE(product);
            EXPECT_EQ(product->id, fmt::format("first.{}", i));
        }
    }
}

TEST_F(PackagesTest, TheFirstRowOfANameCounts) {
    // One row repeats a name with another amount, and one has no value at all.
    data.files["PackagesData.dat"] = R"({"Items": [
        {"PackageName": "Special Offer 1", "Value": "G|5"}, {"PackageName": "Extra Special Offer 1"},
        {"PackageName": "Special Offer 1", "Value": "G|6"}]})";
    LaunchAt(2);
    const PackagesHandler& packages = *PackagesHandler::Instance();
    EXPECT_THAT(*packages.SpecialOfferIDs(), ElementsAre("Special Offer 1"));
    EXPECT_EQ(packages.GetCoinAmount("Special Offer 1"), 5);
    // Names match by exact case, and an unknown one gives an empty text.
    EXPECT_EQ(packages.GetRewardStr("special offer 1"), "");
}

TEST_F(PackagesTest, WeeklyOffersFollowTheRemoteOrderAWeekApart) {
    remote = R"({"WeeklyOfferPriority": "2_1"})";
    LaunchAt(2);
    PackagesHandler& packages = *PackagesHandler::Instance();
    EXPECT_EQ(packages.GetWeeklyOffer(), "");
    // The remote order counts from 1, so "2_1" offers B before A.
    packages.weeklyOffers = {"A", "B"};
    EXPECT_EQ(packages.GetWeeklyOffer(), "B");
    packages.TriggerPurchasedWeeklyOffer();
    // Six days after the purchase nothing is on offer; the seventh brings the next in the order,
    // not B again.
    Skip(6 * 86400);
    EXPECT_EQ(packages.GetWeeklyOffer(), "");
    Skip(86400);
    EXPECT_EQ(packages.GetWeeklyOffer(), "A");
}

TEST_F(PackagesTest, TheSecondTierIsSoldOnlyWhenSwitchedOnAndReached) {
    remote = R"({"NoadsConfig": "{\"IsCondition\": 1}"})";
    LaunchAt(101);
    NoadsSystem& tiers = *NoadsSystem::Instance();
    EXPECT_EQ(tiers.ChangePackageName("Remove Ads", false), "Remove Ads");

    // Until this has run, names pass through unchanged, even with the condition switched on and
    // the level high enough.
    Spawn(tiers.Initialize());
    Frames(10);
    EXPECT_EQ(tiers.ChangePackageName("Remove Ads", false), "Remove Ads Tier 5");
    // A product without a second tier keeps its name.
    EXPECT_EQ(tiers.ChangePackageName("Daily Offer", false), "Daily Offer");
    GameMaster::Instance()->GetUserProfile().SetCurrentLevel(99);
    // The change works both ways: below the required level, a name of the second tier is turned
    // back into the first.
    EXPECT_EQ(tiers.ChangePackageName("Double Pack Tier 5", false), "Double Pack");
}

}  // namespace
