/*
 * These tests launch the whole game at a chosen level and check which offers it makes, both as the
 * lists and answers of the offer handlers and as the popups on screen. Purchases are either
 * reported straight to the handler or made by clicking through the popup, where the coins gained
 * show that the product was granted. Waiting periods are crossed in two ways: Skip() moves the
 * clock within a run, while ComeBackAfter() also quits and launches again, so that only what was
 * stored can carry over.
 */
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_popup.h"
#include "game/analytics/events/analytics.h"
#include "game/flow/game_master.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/monetisation/offers/offer_gates.h"
#include "game/monetisation/offers/special_offer_handler.h"
#include "game/monetisation/shop/iap_button.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Flow = TopOffersHandler::Flow;

namespace {

constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;

class OffersTest : public GameTest {
protected:
    // Looked up at each call and not kept, because ComeBackAfter() ends one run and begins
    // another.
    static SpecialOfferHandler& Offers() { return *SpecialOfferHandler::Instance(); }
    static TopOffersHandler& Top() { return *Offers().topOffersHandler; }

    void ComeBackAfter(double seconds) {
        Quit();
        Skip(seconds);
        Launch();
    }

    /// The texts of the contents shown on the first card of the product under `root`.
    static std::vector<std::string> ContentsOf(const SceneObject& root, std::string_view product) {
        std::vector<std::string> texts;
        for (const auto* button : root.GetAllInChildren<Cellvane::IAPButton>()) {
            if (button->packageName != product) continue;
            // The nearest contents around the button: on the card, or beside it on the popup.
            const SceneObject* contents = nullptr;
            // Climbs from the button towards the root and stops at the first ancestor with a
            // "Contents" anywhere below it, which is why one search serves both layouts.
            for (const SceneObject* around = &button->Object(); around && !contents;
                 around = around->Parent())
                contents = around->FindDescendant("Contents");
            // A button with no contents around it gives an empty list, as does a product without a
            // button.
            for (const Label* label : contents ? contents->GetAllInChildren<Label>() : std::vector<Label*>{})
                texts.push_back(label->Text());
            break;
        }
        return texts;
    }

    // Logs the event of giving up instead of playing a level to its end, then has the handler
    // check the flow, as on the way home.
    void GiveUpAndComeHome() {
        RozovezEver::Analytics::LogEventContinueEndgame({});
        Offers().CheckFlow();
        Settle();
    }
};

TEST_F(OffersTest, PurchasesAndWeeksMoveTheTopOffersOn) {
    LaunchAt(2);
    EXPECT_THAT(Top().GetOffers(), ElementsAre("Beginers Bundle", "Double Pack", "No Ads Bundle"));
    EXPECT_FALSE(Top().CanShowDailyOffer());

    Offers().TriggerPurchased("Beginers Bundle");
    // Six days are one short of the week: the weekly offer is still missing and the daily offer
    // fills the list. The seventh day brings the weekly offer in at the front.
    Skip(6 * DAY);
    EXPECT_THAT(Top().GetOffers(), ElementsAre("Double Pack", "Daily Offer"));
    EXPECT_TRUE(Top().CanShowDailyOffer());
    Skip(DAY);
    EXPECT_THAT(Top().GetOffers(), ElementsAre("Weekly Bundle", "Double Pack"));

    Offers().TriggerPurchased("Weekly Bundle");
    EXPECT_THAT(Top().GetOffers(), ElementsAre("Double Pack", "Daily Offer"));
    // Another product that removes ads also takes the Double Pack off the list, and the Weekly
    // Bundle comes back although it has just been bought.
    Offers().TriggerPurchased("Remove Ads Tier 5");
    EXPECT_THAT(Top().GetOffers(), ElementsAre("Weekly Bundle", "Daily Offer"));
    Offers().TriggerPurchased("Daily Offer");
    EXPECT_FALSE(Top().CanShowDailyOffer());

    // Buying the Weekly Bundle again puts the Legendary Bundle in its place for a week. The Daily
    // Offer stays listed even though it was bought and can no longer be shown.
    Offers().TriggerPurchased("Weekly Bundle");
    EXPECT_THAT(Top().GetOffers(), ElementsAre("Legendary Bundle", "Daily Offer"));
    Skip(7 * DAY);
    EXPECT_THAT(Top().GetOffers(), ElementsAre("Weekly Bundle", "Daily Offer"));
}

TEST_F(OffersTest, APurchaseBeforeTheShopHasOpenedMovesOnFromTheStoredFlow) {
    LaunchAt(2);
    Offers().TriggerPurchased("Beginers Bundle");
    // Nothing in the new run asks for the offers before the next purchase, so Purchased_Both can
    // be reached only if the first purchase is read back from the save.
    ComeBackAfter(0);
    Offers().TriggerPurchased("Double Pack");
    EXPECT_EQ(Top().CurrentFlow(), Flow::Purchased_Both);
}

TEST_F(OffersTest, TheNoAdsOfferGreetsAtHomeAndStaysAwayForSixHoursOnceClosed) {
    LaunchAt(9);
    EXPECT_THAT(State().popups, IsEmpty());
    LaunchAt(10);
    EXPECT_THAT(State().popups, ElementsAre("DoublePack"));
    Click("Close");
    ComeBackAfter(5.9 * HOUR);
    EXPECT_THAT(State().popups, IsEmpty());

    // Together with the 5.9 hours before, this makes 6.1 hours since the popup was closed.
    ComeBackAfter(0.2 * HOUR);
    Click("Double Pack");
    Click("Confirm");
    EXPECT_THAT(State().popups, IsEmpty());
    EXPECT_EQ(State().coins, 2400);
    // Far longer than the six hours, so it is the purchase and not the closing that keeps the
    // offer away now.
    ComeBackAfter(DAY);
    EXPECT_THAT(State().popups, IsEmpty());
}

TEST_F(OffersTest, TheNoAdsOfferListsAllThatItGivesAsTheShopsCardDoes) {
    LaunchAt(10);
    ASSERT_THAT(State().popups, ElementsAre("DoublePack"));
    const std::vector<std::string> offered = ContentsOf(Canvas::Main()->Object(), "Double Pack");
    EXPECT_THAT(offered, ElementsAre("2400", "x2", "x2", "x2", "No ads"));
    // ContentsOf() takes the first button of the product under the canvas, so a popup left open
    // could be read a second time in place of the shop's card.
    Click("Close");
    Click("AddCoins");
    Click("MoreOffer");
    EXPECT_EQ(ContentsOf(Canvas::Main()->Object(), "Double Pack"), offered);
}

TEST_F(OffersTest, UnforcedTheNoAdsOfferWaitsForThreeInterstitials) {
    LaunchAt(12);
    const GameMaster& master = *GameMaster::Instance();
    master.Ads().countInterstitial = 2;
    EXPECT_FALSE(master.Offers().CanShowNoAdsSpecialOffer(false));
    master.Ads().countInterstitial = 3;
    EXPECT_TRUE(master.Offers().CanShowNoAdsSpecialOffer(false));
}

TEST_F(OffersTest, GivingUpBringsTheTripleOfferUnlessItWasBoughtThisWeek) {
    // The tests that expect the triple or the special offer all launch with this switch off.
    remote = R"({"EnableAdInteligent": "false"})";
    LaunchAt(21);
    EXPECT_THAT(State().popups, IsEmpty());
    GiveUpAndComeHome();
    EXPECT_THAT(State().popups, ElementsAre("ExtraOffer"));
    Click("Extra Special Offer 2");
    Click("Confirm");
    EXPECT_EQ(State().coins, 4400);

    ComeBackAfter(6 * DAY);
    GiveUpAndComeHome();
    EXPECT_THAT(State().popups, IsEmpty());
    // Completes seven days since the purchase; at six, giving up brought nothing.
    ComeBackAfter(DAY);
    GiveUpAndComeHome();
    EXPECT_THAT(State().popups, ElementsAre("ExtraOffer"));
}

TEST_F(OffersTest, TheSpecialOfferIsForThoseWithoutAdsOnceInARun) {
    remote = R"({"EnableAdInteligent": "false"})";
    LaunchAt(21);
    const GameMaster& master = *GameMaster::Instance();
    // While ads are still on, even a forced request is refused.
    EXPECT_FALSE(master.Offers().CanShowSpecialOffer(true));
    master.Ads().TurnOffAds();
    master.Offers().CheckShowSpecialOffer();
    // The one showing of this run is already used up here, before Settle() and before the player
    // has answered the popup.
    EXPECT_FALSE(master.Offers().CanShowSpecialOffer(false));
    Settle();
    Click("Special Offer 1");
    Click("Confirm");
    EXPECT_EQ(State().coins, 4500);
}

TEST_F(OffersTest, NoOfferShowsWhoseProductsTheTableDoesNotKnow) {
    // The table leaves out the Double Pack, Special Offer 1 and the second product of the triple
    // offer. The first and third are there, so one missing product must be enough to hold the
    // whole triple offer back.
    data.files["PackagesData.dat"] = R"({"Items": [{"PackageName": "Small Golds Package", "Value": "G|600"},
        {"PackageName": "Extra Special Offer 1", "Value": "G|1600"}, {"PackageName": "Extra Special Offer 3",
        "Value": "G|9500"}]})";
    LaunchAt(10);
    EXPECT_THAT(State().popups, IsEmpty()) << "the no-ads offer";
    remote = R"({"EnableAdInteligent": "false"})";
    LaunchAt(21);
    GiveUpAndComeHome();
    EXPECT_THAT(State().popups, IsEmpty()) << "the triple offer";
    const GameMaster& master = *GameMaster::Instance();
    // Ads are turned off as in the test where the special offer does appear, which leaves the
    // missing product as the reason that it stays away.
    master.Ads().TurnOffAds();
    master.Offers().CheckShowSpecialOffer();
    Settle();
    EXPECT_THAT(State().popups, IsEmpty()) << "the special offer";
}

}  // namespace
