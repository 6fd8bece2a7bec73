/*
 * Follows a purchase from the tap on a product to what the player holds, and checks which products
 * the shop lists. The tests on lost or doubled purchases record or disturb the storage, start the
 * game again and compare the player's holdings with the payments in the store's ledger. The tests
 * on the package table put their own rows into the local file or the remote value, which has to
 * happen before the launch that reads them. Most tests act through the visible controls and go
 * round them only where no control can cause the case.
 */
#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/storage/save_store.h"
#include "engine/ui/canvas.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game_master.h"
#include "game/monetisation/offers/special_offer_handler.h"
#include "game/monetisation/shop/shop_view.h"
#include "services/local/store/store_ledger.h"
#include "services/local/test_overlay.h"
#include "support/game_test.h"

using Cellvane::ShopView;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::Not;

namespace {

// Both strings are the keys of the package table and also the names that Click looks for, so they
// must match the rows spelled out in the JSON below letter for letter.
constexpr const char* BUNDLE = "Beginers Bundle";
constexpr const char* COINS = "Small Golds Package";

/// Coins, hammers, swaps and refreshes.
using Holdings = std::array<int, 4>;
constexpr Holdings NOTHING{};
// Has to agree with the bundle's row in the local package table, since most tests buy it from
// there.
constexpr Holdings ONE_BUNDLE{1500, 3, 3, 3};

class ShopTest : public GameTest {
protected:
    using Storage = decltype(MemoryStore::entries);

    // Opens the shop as a popup over the home, so Popup() finds it afterwards, while the home's
    // own page is reached by clicking "Shop".
    void OpenShop() {
        LaunchAt(5);
        Click("AddCoins");
    }

    void Buy(std::string_view product) {
        Click(product);
        Click("Confirm");
    }

    Holdings Held() const {
        const GameState state = State();
        return {state.coins, state.boosters[0], state.boosters[1], state.boosters[2]};
    }

    /// The popup, or the home's page.
    static ShopView& Shop(bool isPopup) {
        // The page and the popup can be alive at the same time, so the flag tells them apart. With
        // neither there, the reference has nothing to refer to, hence the throw.
        for (ShopView* shop : Canvas::Main()->Object().GetAllInChildren<ShopView>()) {
            if (shop->isPopup == isPopup) return *shop;
        }
        throw std::logic_error("the shop is not open");
    }

    static ShopView& Popup() { return Shop(true); }

    /// What the list shows, from the top: products by their names, and headings by their texts' keys.
    static std::vector<std::string> Shown(const ShopView& shop) {
        std::vector<std::string> items;
        // Looks at the direct children only, in their order, and skips the inactive ones, so the
        // result can be compared with an exact list.
        for (const SceneObject* item : shop.scrollRect->content->Object().Children()) {
            if (!item->IsActiveSelf()) continue;
            const auto* button = item->Get<Cellvane::IAPButton>();
            items.push_back(button ? button->packageName : item->name);
        }
        return items;
    }

    /// The products whose cards in the list show that they are the best value.
    static std::vector<std::string> TaggedBestValue(const ShopView& shop) {
        std::vector<std::string> tagged;
        for (const SceneObject* item : shop.scrollRect->content->Object().Children()) {
            const auto* card = item->IsActiveSelf() ? item->Get<Cellvane::IAPButton>() : nullptr;
            if (card && card->bestValueTag && card->bestValueTag->IsActiveSelf())
                tagged.push_back(card->packageName);
        }
        return tagged;
    }

    /// Starts with no package table but the remote one, whose rows are `items`.
    void LaunchWithRemoteTable(const char* items) {
        // A lone brace does not parse, which rules out the local table. The entry stays in place
        // for later launches until the test changes it.
        data.files["PackagesData.dat"] = "{";
        // The table travels as a string inside the remote object, hence the two dumps: `[]`
        // becomes {"PackagesData":"{\"Items\":[]}"}.
        remote = DumpJson({{"PackagesData", DumpJson({{"Items", ParseJson(items)}})}});
        LaunchAt(5);
    }

    static std::vector<std::string> Listed() {
        std::vector<std::string> products;
        for (const auto* button : Popup().scrollRect->Object().GetAllInChildren<Cellvane::IAPButton>())
            products.push_back(button->packageName);
        return products;
    }

    int CountEvents(std::string_view name) {
        const auto events = TakeEvents();
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [name](const auto& event) { return event.name == name; }));
    }

    /// Every state that the storage is in while `play` runs, and so all that a kill can leave behind.
    std::set<Storage> StatesDuring(const Action& play) {
        std::set<Storage> states;
        // The hook notes the entries at each write and returns false, so that no write fails. The
        // insert after `play` adds the state that the last write left, which no further write
        // would record.
        store.failsWrite = [&](int) {
            states.insert(store.entries);
            return false;
        };
        play();
        // The hook refers to the local `states`, so it must not outlive this call.
        store.failsWrite = nullptr;
        states.insert(store.entries);
        return states;
    }

    void LaunchFrom(const Storage& storage) {
        // The running game has to go before the entries are replaced, or it could still write its
        // own state over them.
        Kill();
        store.entries = storage;
        Launch();
    }

    /// Exactly what the store has been paid for is held, and the store has been told so.
    void ExpectSettled() {
        const StoreLedger ledger = StoreLedger::Load();
        // Any number of payments is taken to mean one bundle, so a test that calls this may buy
        // the bundle once at most, and nothing else.
        EXPECT_EQ(Held(), ledger.paymentCount == 0 ? NOTHING : ONE_BUNDLE);
        EXPECT_THAT(ledger.unfinished, IsEmpty());
    }
};

TEST_F(ShopTest, BoostersArriveAtOnceAndCoinsByFlyingOnceWithTwoButtonsAlive) {
    LaunchAt(5);
    // The page and then the popup leave two buttons for the same product alive. The single
    // "source" event further down shows that only one purchase was handled.
    Click("Shop");
    Click("AddCoins");
    Click(BUNDLE);
    // Empties the record of events, so that the count below covers this purchase alone.
    TakeEvents();
    Tap("Confirm");
    // Five frames after the tap the boosters are already held while the coins still fly and count
    // as 0; once all has settled they are 1500.
    Frames(5);
    EXPECT_EQ(Held(), (Holdings{0, 3, 3, 3}));
    Settle();
    EXPECT_EQ(Held(), ONE_BUNDLE);
    EXPECT_EQ(CountEvents("source"), 1);
    Buy(COINS);
    Buy(COINS);
    EXPECT_EQ(State().coins, 1500 + 2 * 600);
}

TEST_F(ShopTest, KilledAtAnyFrameAfterPayingTheNextStartHasTheContentsOnce) {
    OpenShop();
    Click(BUNDLE);
    // Answers the overlay directly instead of clicking, so that the recording begins right at the
    // answer.
    TestOverlay::Current().Choose(TestOverlay::Choice::Confirm);
    const std::set<Storage> afterPaying = StatesDuring([this] {
        // A save while the coins are half landed.
        Frames(60);
        SaveStore::Commit(SaveStore::SaveMoment::WonLevel);
        EXPECT_THAT(State().coins, testing::AllOf(testing::Gt(0), testing::Lt(1500)));
        Settle();
        Quit();
    });
    // Guards the loops below: with few or no recorded states they would pass without having tested
    // much.
    ASSERT_GE(afterPaying.size(), 4);

    for (const Storage& killed : afterPaying) {
        // The start that makes up for it may be killed as well.
        for (const Storage& killedAgain : StatesDuring([&] { LaunchFrom(killed); })) {
            LaunchFrom(killedAgain);
            ExpectSettled();
        }
    }
}

TEST_F(ShopTest, WhicheverWritesFailNothingIsLostOrDoubled) {
    LaunchAt(5);
    const Storage before = store.entries;
    // One failed write stands for a brief fault, and 1000 for a storage that stays broken until
    // the game is killed.
    for (const int failures : {1, 1000}) {
        for (int first = 1; first <= 6; ++first) {
            SCOPED_TRACE(fmt::format("{} writes fail from write {}", failures, first));
            LaunchFrom(before);
            Click("AddCoins");
            Click(BUNDLE);
            // `from` is fixed when the hook is made. With 10 writes done, `first` 2 and one
            // failure, only write 12 fails; with 1000 failures, all from 12 to 1011 do.
            store.failsWrite = [from = store.writeCount + first, failures](int write) {
                return write >= from && write < from + failures;
            };
            Click("Confirm");
            Wait(2500);
            Kill();
            // The next start must be able to write again, as it is the one that has to put things
            // right.
            store.failsWrite = nullptr;
            Launch();
            ExpectSettled();
        }
    }
}

TEST_F(ShopTest, ANewPlayersGiftDoesNotReplaceAPurchaseThatWasWaiting) {
    Launch();
    // A first launch on empty storage shows how large the gift is, so the test need not know the
    // amount.
    const int gift = State().coins;
    Kill();
    store.entries.clear();
    BeginRun();
    // The payment is in the ledger before the game starts, so the new player's gift and the
    // waiting purchase meet in the same launch. Both must count: the gift plus 600.
    StoreLedger ledger;
    ledger.AddPayment(COINS, false);
    ASSERT_TRUE(ledger.Save());
    Launch();
    EXPECT_EQ(State().coins, gift + 600);
}

TEST_F(ShopTest, ARemoteTableThatListsSomeProductsLeavesTheOthersTheirLocalRows) {
    // The first table replaces the coin pack's 600 by 700, and the empty one changes nothing. In
    // the third, neither the bundle's amount that is no number nor either of the two rows for the
    // coin pack is taken, so the local 1500 and 600 stay.
    const struct {
        const char* items;
        int coins;
    } cases[] = {
        {R"([{"PackageName": "Small Golds Package", "Value": "G|700"}])", 700},
        {"[]", 600},
        {R"([{"PackageName": "Beginers Bundle", "Value": "G|lots"}, {"PackageName": "Small Golds Package",
             "Value": "G|700_0|1"}, {"PackageName": "Small Golds Package", "Value": "G|800"}])",
         600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        Kill();
        // Each case needs a new player, or the coins of the case before would add to the sums
        // below.
        store.entries.clear();
        remote = DumpJson({{"PackagesData", DumpJson({{"Items", ParseJson(c.items)}})}});
        OpenShop();
        EXPECT_THAT(State().labels, testing::IsSupersetOf({"1500", "x3"}));
        Buy(BUNDLE);
        EXPECT_EQ(Held(), ONE_BUNDLE);
        Buy(COINS);
        EXPECT_EQ(State().coins, 1500 + c.coins);
    }
}

TEST_F(ShopTest, NothingIsOfferedWhoseContentsAreUnknownAndAPaidPurchaseWaitsForATableThatKnowsIt) {
    data.files["PackagesData.dat"] = "{";
    OpenShop();
    EXPECT_THAT(Listed(), IsEmpty());
    // With no card to click, the request goes straight to the helper. No overlay and no payment
    // show that the helper itself refuses a product whose contents it does not know.
    Quendal::GameFramework::IAPHelper::Instance()->PurchaseItem(BUNDLE);
    Settle();
    EXPECT_EQ(State().overlay, std::nullopt);
    EXPECT_EQ(StoreLedger::Load().paymentCount, 0);

    Kill();
    BeginRun();
    StoreLedger ledger = StoreLedger::Load();
    // Stands for a purchase paid earlier. The launch without a table must grant nothing and yet
    // leave the payment open, or the later launch could not deliver it.
    ledger.AddPayment(BUNDLE, false);
    ASSERT_TRUE(ledger.Save());
    Launch();
    EXPECT_EQ(Held(), NOTHING);
    // Takes the damaged file away, so the next launch reads the usual table.
    data.files.clear();
    Launch();
    EXPECT_EQ(Held(), ONE_BUNDLE);
}

TEST_F(ShopTest, AHeadingShowsOnlyOverAProductThatShowsOnThePageAndInTheWholeList) {
    const struct {
        const char* items;
        std::vector<std::string> shown;
    } cases[] = {
        {R"([{"PackageName": "Remove Ads", "Value": "G|0"}, {"PackageName": "Small Golds Package", "Value": "G|600"}])",
         {"Remove Ads", "SHOP_COINS", COINS}},
        // The only bundle is a top offer, which stands above all headings.
        {R"([{"PackageName": "Beginers Bundle", "Value": "G|1500"}, {"PackageName": "Small Golds Package",
             "Value": "G|600"}])",
         {BUNDLE, "SHOP_COINS", COINS}},
        {R"([{"PackageName": "Legendary Bundle", "Value": "G|20000"}])",
         {"SHOP_BUNDLES", "Legendary Bundle"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        Kill();
        store.entries.clear();
        LaunchWithRemoteTable(c.items);
        Click("Shop");
        EXPECT_EQ(Shown(Shop(false)), c.shown);
        Click("AddCoins");
        // The popup reveals its items one by one, and none that goes again.
        Tap("MoreOffer");
        std::set<std::string> seen;
        // Looks at the list after every single frame: an item that appeared briefly and went again
        // would be in `seen`, though the settled list would look right.
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            const std::vector<std::string> shown = Shown(Popup());
            seen.insert(shown.begin(), shown.end());
        }
        Settle();
        EXPECT_EQ(Shown(Popup()), c.shown);
        EXPECT_THAT(seen, IsSubsetOf(c.shown));
    }
}

// Boosters count at their price in coins: the beginner's bundle gives 1296 coins' worth a dollar, the
// legendary one 1088, the largest pack of coins 960.
TEST_F(ShopTest, OneCardOfAListIsTaggedAsTheBestValueTheOneThatGivesTheMostForItsPrice) {
    // Demands exactly one tagged card, then that nothing shown is worth more for its price.
    // Headings go through ValuePerPrice as well, and a tie would pass.
    const auto expectBest = [](const ShopView& shop, const char* product) {
        EXPECT_THAT(TaggedBestValue(shop), ElementsAre(product));
        for (const std::string& shown : Shown(shop))
            EXPECT_LE(ShopView::ValuePerPrice(shown), ShopView::ValuePerPrice(product)) << shown;
    };
    OpenShop();
    expectBest(Popup(), BUNDLE);
    Click("MoreOffer");
    expectBest(Popup(), BUNDLE);
    // It is at the top, and its own tag gives way.
    const std::vector<std::string> labels = State().labels;
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Best value"), 1);
    EXPECT_THAT(labels, Not(Contains("Great start")));

    // The bundle is no longer offered once bought, so the tag moves to the next best: 1088 a
    // dollar against 960.
    Buy(BUNDLE);
    Click("Close");
    Click("Shop");
    expectBest(Shop(false), "Legendary Bundle");
}

TEST_F(ShopTest, AHeadingThatARemovalOfAdsLeavesOverNothingGoes) {
    LaunchWithRemoteTable(R"([{"PackageName": "Small Golds Package", "Value": "G|600"},
        {"PackageName": "Double Pack", "Value": "G|2400"}, {"PackageName": "No Ads Bundle", "Value": "G|5000"}])");
    // Moves the offers on as if the beginner's bundle had been bought, which puts the Double Pack
    // on top, above all headings.
    SpecialOfferHandler::Instance()->topOffersHandler->TriggerChangeFlow(
        TopOffersHandler::Flow::Purchased_Beginner);
    Click("Shop");
    EXPECT_THAT(Shown(Shop(false)),
                ElementsAre("Double Pack", "SHOP_COINS", COINS, "SHOP_BUNDLES", "No Ads Bundle"));
    // Both the bundle and the Double Pack include the removal of ads, so both go, and SHOP_BUNDLES
    // with them as nothing is left under it.
    Buy("No Ads Bundle");
    EXPECT_THAT(Shown(Shop(false)), ElementsAre("SHOP_COINS", COINS));
}

TEST_F(ShopTest, NegativeAndHugeAmountsNeverLowerABalance) {
    // An amount follows each key after a bar, and underscores part the pairs. The bundle's row
    // takes away 5 coins and one of each booster, none of which may be applied.
    data.files["PackagesData.dat"] =
        R"({"Items": [{"PackageName": "Small Golds Package", "Value": "G|2147483647"},
        {"PackageName": "Beginers Bundle", "Value": "G|-5_0|-1_1|-1_2|-1_3|0_4|0_5|0"}]})";
    OpenShop();
    Buy(BUNDLE);
    EXPECT_EQ(Held(), NOTHING);
    Buy(COINS);
    // The first purchase already brings the balance to the largest 32-bit int, so the second would
    // overflow if simply added. The balance stays at that limit, also after a restart.
    Buy(COINS);
    Launch();
    EXPECT_EQ(State().coins, 2147483647);
}

TEST_F(ShopTest, ADeferredPurchaseFreesTheScreenAndArrivesWithTheShopClosed) {
    OpenShop();
    Click(BUNDLE);
    // Puts the payment off: the loading view has to go although nothing is granted yet.
    Tap("Extra");
    Frames(5);
    EXPECT_THAT(State().views, Not(Contains("Loading")));
    EXPECT_EQ(Held(), NOTHING);
    // The purchase arrives during this start, with no shop opened to receive it.
    Launch();
    EXPECT_EQ(Held(), ONE_BUNDLE);
}

TEST_F(ShopTest, ACancelledFailedOrSilentPurchaseGrantsNothingAndLeavesNoLoadingView) {
    OpenShop();
    Click(COINS);
    Click("Cancel");
    EXPECT_THAT(State().labels, Contains("Purchased Failed"));
    Click("Close");

    switches.SetMode(ServiceId::Store, ServiceMode::Fail);
    Click(COINS);
    EXPECT_THAT(State().labels, Contains("Purchased Failed"));
    Click("Close");

    switches.SetMode(ServiceId::Store, ServiceMode::Hang);
    // The store gives no answer at all here, so the loading view has to go without one.
    Click(COINS);
    EXPECT_THAT(State().views, Not(Contains("Loading")));
    EXPECT_EQ(Held(), NOTHING);
}

TEST_F(ShopTest, TwoQuickTapsStartOnePurchaseAndOfflineNone) {
    OpenShop();
    Tap(COINS);
    // No settling in between, so the second tap lands while the first purchase is still on its
    // way. If it had started another, an overlay would remain after the one Confirm.
    Tap(COINS);
    Settle();
    Click("Confirm");
    EXPECT_EQ(State().overlay, std::nullopt);

    switches.SetMode(ServiceId::Network, ServiceMode::Fail);
    Wait(200'000);
    Click(COINS);
    EXPECT_THAT(State().labels, Contains("No Internet"));
}

TEST_F(ShopTest, TheRemovalOfAdsLastsAndNeitherAStartNorARestoreGrantsItsContentsAgain) {
    OpenShop();
    EXPECT_THAT(Listed(), ElementsAre(BUNDLE, "Double Pack", "No Ads Bundle", COINS));
    Buy("Double Pack");
    // One product with the removal of ads takes every other such product off the list.
    EXPECT_THAT(Listed(), ElementsAre(BUNDLE, COINS));
    EXPECT_FALSE(State().HasControl("Banner"));

    Launch();
    EXPECT_FALSE(State().HasControl("Banner"));
    EXPECT_FALSE(State().HasControl("RemoveAds"));
    Click("AddCoins");
    Buy(BUNDLE);
    Click("MoreOffer");
    for (const char* owned : {"Remove Ads", "Double Pack", "No Ads Bundle"})
        EXPECT_THAT(Listed(), Not(Contains(owned)));
    Click("RestoreButton");
    EXPECT_THAT(State().labels, Contains("Purchases restored"));
    // The sum of one Double Pack and one bundle: 2400 + 1500 coins and 2 + 3 of each booster. A
    // restart or restore that granted again would exceed it.
    EXPECT_EQ(Held(), (Holdings{3900, 5, 5, 5}));
}

TEST_F(ShopTest, ARestoreFindsWhatWasBoughtElsewhere) {
    OpenShop();
    StoreLedger account;
    // Owned, but with no payment on record: the restore removes the ads and must not hand out the
    // bundle's coins and boosters.
    account.owned = {"No Ads Bundle"};
    ASSERT_TRUE(account.Save());
    Click("RestoreButton");
    EXPECT_FALSE(State().HasControl("Banner"));
    EXPECT_EQ(Held(), NOTHING);
}

TEST_F(ShopTest, TheButtonAtHomeRemovesAds) {
    LaunchAt(5);
    Buy("RemoveAds");
    EXPECT_FALSE(State().HasControl("Banner"));
    EXPECT_FALSE(State().HasControl("RemoveAds"));
}

TEST_F(ShopTest, TheButtonAtHomeShowsOnlyWhileTheTableKnowsTheRemovalOfAds) {
    // The table is valid but has no row for "Remove Ads", so the button has nothing to sell.
    LaunchWithRemoteTable(R"([{"PackageName": "Small Golds Package", "Value": "G|600"}])");
    EXPECT_FALSE(State().HasControl("RemoveAds"));
    Kill();
    LaunchWithRemoteTable(R"([{"PackageName": "Remove Ads", "Value": "G|0"}])");
    EXPECT_TRUE(State().HasControl("RemoveAds"));
}

TEST_F(ShopTest, WithoutAStoreThereAreNoPricesAndNoRestoreIsLeftRunning) {
    switches.SetMode(ServiceId::Store, ServiceMode::Fail);
    OpenShop();
    EXPECT_THAT(State().labels, Contains("..."));
    Click(COINS);
    Click("RestoreButton");
    // A restore that the store refuses must return to its resting state, and no second popup may
    // stay over the shop.
    EXPECT_EQ(Popup().Restore(), ShopView::RestoreState::NOT_RESTORE);
    EXPECT_THAT(State().popups, ElementsAre("Shop"));
}

TEST_F(ShopTest, DeveloperModeGrantsEveryTimeWithoutTheStore) {
    OpenShop();
    GameMaster::Instance()->Developer().ActiveCheat();
    TakeEvents();
    Click(COINS);
    Click(COINS);
    // Two clicks at 600 each, with no overlay to confirm; no "source" event is sent either.
    EXPECT_EQ(State().coins, 1200);
    EXPECT_EQ(CountEvents("source"), 0);
}

}  // namespace
