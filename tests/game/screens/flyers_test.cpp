/*
 * Follows coins from launch to credit: a manager splits an amount among flyers, and each flyer
 * hands its share to a callback when it lands. The fixture collects the shares, so their sum shows
 * whether coins were lost or counted twice. Later tests look at the flight paths, at the separate
 * coin burst, and at the saved balance of a whole game.
 */
#include <numeric>
#include <vector>

#include "engine/storage/save_store.h"
#include "game/flow/game_master.h"
#include "game/screens/flyers/coin_fly_anim.h"
#include "game/screens/flyers/flyer_manager.h"
#include "support/canvas_test.h"
#include "support/game_test.h"
#include "support/near.h"

namespace {

using testing::ElementsAre;

class FlyersTest : public CanvasTest {
protected:
    // The values are indices into flyerTemplates, so the two orders must agree. BROKEN points to
    // an empty template and UNKNOWN lies past the end of the list.
    enum Type { BURSTING, CURVED, BROKEN, UNKNOWN };
    static constexpr Vec3 TARGET{0, 1000, 0};

    FlyersTest() { AddManager(); }
    // Ends the run while shares, which the landing callbacks write to, still exists.
    ~FlyersTest() override { Kill(); }

    template <class Flyer>
    static FlyerTemplate TemplateOf() {
        const auto build = [](SceneObject& object) {
            object.Add<RectTransform>();
            object.Add<Flyer>();
        };
        return {{"Flyer", build}, nullptr, 2};
    }
    void AddManager() {
        manager = AddRect(*canvas).Object().Add<FlyerManager>();
        manager->flyerTemplates = {TemplateOf<FlyerItem>(), TemplateOf<BezierFlyerItem>(), {}};
        Frames();
    }
    // Asks for at most ten flyers and returns how many were launched: 10 for an amount of 25, but
    // 3 for an amount of 3.
    int Launch(int amount, Type type = BURSTING) {
        return manager->SpawnAt(
            {}, TARGET, type, amount, 10, [this](int share, int) { shares.push_back(share); }, 50);
    }
    int Credited() const { return std::accumulate(shares.begin(), shares.end(), 0); }
    FlyerItem& InTheAir() const { return *manager->Object().GetInChildren<FlyerItem>(); }

    Handle<FlyerManager> manager;
    std::vector<int> shares;
};

TEST_F(FlyersTest, TheLastFlyerCarriesTheRemainderAndThePoolIsReused) {
    EXPECT_EQ(Launch(25), 10);
    Wait(700);
    EXPECT_EQ(manager->GetActiveCount(BURSTING), 10);
    Wait(1000);
    // 25 among ten flyers is 2 each by whole division; nine carry 18, and the last takes the
    // remaining 7.
    EXPECT_THAT(shares, ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 7));
    const size_t made = manager->Object().Children().size();
    EXPECT_EQ(Launch(3), 3);
    Wait(1000);
    EXPECT_EQ(Credited(), 28);
    EXPECT_EQ(manager->GetActiveCount(BURSTING), 0);
    // The second launch adds no child objects, because it flies with those left from the first.
    EXPECT_EQ(manager->Object().Children().size(), made);
}

TEST_F(FlyersTest, NothingFliesForNothingOrForAnUnknownTypeAndNobodyNeedListen) {
    EXPECT_EQ(Launch(0) + Launch(-5) + Launch(5, UNKNOWN), 0);
    EXPECT_EQ(manager->GetActiveCount(UNKNOWN), -1);
    EXPECT_EQ(manager->SpawnAt({}, TARGET, BURSTING, 5, 5, nullptr, 50), 5);
    manager->LandAll();
    Wait(2000);
    EXPECT_EQ(Credited(), 0);
}

TEST_F(FlyersTest, EveryCoinArrivesExactlyOnceWhateverHappensOnTheWay) {
    const std::pair<const char*, Action> mishaps[] = {
        {"pause",
         [&] {
             runtime->Pause();
             // A pause credits everything at once, 25 + 7, without waiting for the flyers to land.
             EXPECT_EQ(Credited(), 32);
             runtime->Resume();
         }},
        {"flyer hidden and shown",
         [&] {
             SceneObject& flyer = InTheAir().Object();
             flyer.SetActive(false);
             flyer.SetActive(true);
         }},
        {"flyer destroyed", [&] { InTheAir().Object().Destroy(); }},
        {"layer hidden", [&] { manager->Object().SetActive(false); }},
        {"manager destroyed", [&] { manager->Object().Destroy(); }}};
    for (const auto& [what, happen] : mishaps) {
        // The mishap strikes before the first frame, early in the flight and late in it.
        for (const int frames : {0, 10, 50}) {
            shares.clear();
            Launch(25);
            Launch(7, CURVED);
            Frames(frames);
            happen();
            Wait(2000);
            // The handle is empty when the mishap destroyed the manager. Destroying a surviving
            // one before the sum is checked also reveals a share that would be credited a second
            // time on the way out.
            if (manager) manager->Object().DestroyImmediate();
            EXPECT_EQ(Credited(), 32) << what << " at frame " << frames;
            AddManager();
        }
    }
}

TEST_F(FlyersTest, SharesWithoutAFlyerArriveAllTheSame) {
    Launch(25, BROKEN);
    Wait(1000);
    EXPECT_EQ(Credited(), 25);
}

TEST_F(FlyersTest, AFlyerBurstsOutByItsRangeThenDashesToTheTarget) {
    Launch(1);
    const FlyerItem& flyer = InTheAir();
    // At 60 frames a second the burst lasts half a second and ends at the flyer's range. The share
    // is credited by frame 47, when the flyer may still be up to 160 short of the target.
    Frames(30);
    EXPECT_NEAR(glm::length(flyer.GetCurrentPosition()), flyer.range, 1);
    Frames(17);
    EXPECT_EQ(Credited(), 1);
    EXPECT_LT(glm::distance(flyer.GetCurrentPosition(), TARGET), 160);
}

TEST_F(FlyersTest, ACurvedFlyerBulgesToTheSideOrStaysPutWithNowhereToGo) {
    Launch(1, CURVED);
    Frames(22);
    // Start and target both have x = 0, so any x is the bulge, and it may go to either side.
    EXPECT_NEAR(std::abs(InTheAir().GetCurrentPosition().x), 0.75f * InTheAir().range, 2);
    Wait(500);
    // With equal ends there is no direction to bulge away from, and the position must stay a valid
    // number.
    manager->SpawnAt(TARGET, TARGET, CURVED, 1, 1, nullptr, 0);
    Frames(22);
    EXPECT_THAT(InTheAir().GetCurrentPosition(), IsNear(TARGET));
}

TEST_F(FlyersTest, ACoinBurstEndsFadedOnItsTargetAndReportsOnce) {
    auto& burst = AddRect(*canvas).Object().Add<CoinFlyAnim>();
    burst.target = AddRect(*canvas, {300, 900}).Object();
    burst.coinTemplate = {"Coin", [](SceneObject& coin) {
                              coin.Add<RectTransform>();
                              coin.Add<Image>();
                          }};
    burst.totalCoin = 4;
    int reports = 0;
    burst.onAnimComplete = [&] { ++reports; };
    burst.CreatCoins();
    // CreatCoins shows nothing yet; the coins appear with PlayEffectCoin.
    EXPECT_FALSE(burst.Object().GetInChildren<Image>());
    burst.PlayEffectCoin();
    Wait(2000);
    EXPECT_EQ(reports, 1);
    const auto coins = burst.Object().GetAllInChildren<Image>();
    EXPECT_EQ(coins.size(), 4u);
    for (const Image* coin : coins) {
        EXPECT_THAT(coin->Object().Position(), IsNear(burst.target->Position()));
        EXPECT_EQ(coin->Alpha(), 0);
    }
}

using FlyingCoinsTest = GameTest;

TEST_F(FlyingCoinsTest, ReachTheSavedBalanceOnceHoweverTheRunEnds) {
    const Action endings[] = {[&] { Pause(); }, [&] { Quit(); },
                              [] { SaveStore::Commit(SaveStore::SaveMoment::WonLevel); }};
    LaunchAt(3, R"("ingameCurrency": 100)");
    int expected = 100;
    for (const Action& end : endings) {
        GameMaster::Instance()->SpawnCoin(25, {});
        expected += 25;
        Frames(55);
        // The run must end with part of the 25 still in the air, such as between 100 and 125 in
        // the first round. Otherwise the balance after the next launch would prove nothing about
        // coins in flight.
        EXPECT_THAT(State().coins, testing::AllOf(testing::Gt(expected - 25), testing::Lt(expected)));
        end();
        Launch();
        EXPECT_EQ(State().coins, expected);
    }
}

}  // namespace
