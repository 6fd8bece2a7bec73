#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/json.h"
#include "game/flow/lives/heart_system.h"
#include "services/local/attribution/local_attribution.h"
#include "services/local/store/store_ledger.h"
#include "support/board_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// What the player holds: the level, coins, hearts, hammers, swaps and refreshes.
using Holdings = std::array<int, 6>;

constexpr const char* CANNOT_SAVE =
    "Your progress cannot be saved: this device's storage is blocked or full. It is saved as soon as it can "
    "be.";

/// The process dies at a moment that the game could not foresee, and the next start finds what it was shown.
class KilledGameTest : public BoardTest {
protected:
    Holdings Held() const {
        const GameState state = State();
        return {state.level,       state.coins,       state.hearts,
                state.boosters[0], state.boosters[1], state.boosters[2]};
    }

    void KillAndLaunch() {
        Kill();
        store.failsWrite = nullptr;
        Launch();
    }

    /// Wins the first level, which the test makes up.
    void Win() {
        Play(Row({"RRRRR", "", ""}), {10, 0, 0});
        PutAndSettle("RRRRR", {1, 0});
    }

    /// Fills the free cells of a row with stacks that cannot merge.
    void Lose() {
        const Strings stacks = Stacks();
        for (int x = 0; x < static_cast<int>(stacks.size()); ++x) {
            if (stacks[x].empty()) PutAndSettle(x % 2 == 0 ? "R" : "G", {x, 0});
        }
        ASSERT_THAT(State().popups, ElementsAre("OutOfSlot"));
    }

    static Vec2Int FreeCell() {
        const BoardProbe::Board board = Board();
        for (const auto& cell : board.cells) {
            if (cell.active && cell.TS.empty()) return cell.CP;
        }
        throw std::logic_error("the board is full");
    }

    /// How often the analytics have been told of a purchase, in all runs so far.
    int PurchaseReports() {
        const auto events = TakeEvents();
        _reports += static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& event) {
            return event.name == "iap_purchase_success" || event.name == "iap_sdk" || event.name == "source";
        }));
        return _reports;
    }

    /// Starts the game where the player's record left it, listening to what it tells attribution.
    void StartTelling() {
        Start();
        _attribution = PerRun<LocalAttribution>().onEvent.Subscribe([this](const AttributionEvent& event) {
            if (event.purchase) ++told["attribution revenue"];
        });
        Settle();
    }

    /// Adds what the analytics were told of a purchase since the last call to `told`.
    void CountTold() {
        for (const AnalyticsEvent& event : TakeEvents()) {
            for (const char* name : {"iap_purchase_success", "iap_sdk", "source", "fn_iap_no_ads"}) {
                if (event.name == name) ++told[name];
            }
        }
    }

    std::map<std::string, int> told;

private:
    int _reports = 0;
    Subscription _attribution;
};

TEST_F(KilledGameTest, WhatAPopupGaveOutlastsAKillInTheNextFrame) {
    const std::pair<const char*, std::function<void()>> gifts[] = {
        {"the coins of a win",
         [this] {
             Win();
             Click("Claim");
         }},
        {"the free booster of its level",
         [this] {
             LaunchAt(4);
             Click("Play");
             Click("Claim");
         }},
        {"hearts bought with coins",
         [this] {
             store.entries["preferences"] = R"({"CurrentHeart": 0})";
             LaunchAt(3, R"("ingameCurrency": 500)");
             Click("Play");
             Click("Refill");
         }},
        {"the heart that a revive gives back",
         [this] {
             Play(Row({"R", "G", "R", "G", "R", ""}));
             Profile().AddCoins(400);
             Settle();
             Lose();
             Click("Revive");
         }},
    };
    for (const auto& [gift, give] : gifts) {
        SCOPED_TRACE(gift);
        Kill();
        store = {};
        give();
        const Holdings shown = Held();
        Frames(1);
        KillAndLaunch();
        EXPECT_EQ(Held(), shown);
    }
}

TEST_F(KilledGameTest, ARestartResumesTheBoardAsItLastCameToRest) {
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"a drop that merges",
         [this] {
             Put("RRGG", {2, 0});
         }},
        {"a hammer",
         [this] {
             Hammer({0, 0});
         }},
        {"a swap",
         [this] {
             Swap({0, 0}, {3, 0});
         }},
    };
    for (const auto& [move, make] : moves) {
        SCOPED_TRACE(move);
        Kill();
        store = {};
        Play(Row({"BRR", "BGG", "", ""}));
        make();
        Settle();
        const auto before = std::tuple(Stacks(), Board().tray, Held());
        KillAndLaunch();
        EXPECT_EQ(std::tuple(Stacks(), Board().tray, Held()), before);
    }
}

TEST_F(KilledGameTest, WhileWritesFailThePlayerIsToldAndTheFirstWriteThatWorksCarriesEverything) {
    bool refuses = false;
    store.failsWrite = [&refuses](int) { return refuses; };
    Win();
    EXPECT_THAT(State().labels, Not(Contains(CANNOT_SAVE)));
    refuses = true;
    Click("Claim");
    PutAndSettle("RGB", FreeCell());
    EXPECT_THAT(State().labels, Contains(CANNOT_SAVE));
    const auto shown = std::tuple(Stacks(), Held());

    refuses = false;
    Wait(1000);
    EXPECT_THAT(State().labels, Not(Contains(CANNOT_SAVE)));
    KillAndLaunch();
    Click("Play");
    EXPECT_EQ(std::tuple(Stacks(), Held()), shown);
}

TEST_F(KilledGameTest, APurchaseIsReportedOnceWhenItsFirstGrantDiedWithTheProcess) {
    LaunchAt(5);
    Click("AddCoins");
    Click("Beginers Bundle");
    // The store takes the payment, and then no write succeeds.
    store.failsWrite = [](int) { return StoreLedger::Load().paymentCount > 0; };
    Click("Confirm");
    EXPECT_EQ(State().coins, 1500);
    EXPECT_EQ(PurchaseReports(), 0);

    KillAndLaunch();
    EXPECT_EQ(State().coins, 1500);
    EXPECT_EQ(PurchaseReports(), 3);
    KillAndLaunch();
    EXPECT_EQ(State().coins, 1500);
    EXPECT_EQ(PurchaseReports(), 3);
    EXPECT_THAT(StoreLedger::Load().unfinished, testing::IsEmpty());
}

TEST_F(KilledGameTest, APurchaseIsToldOnceWhenTheProcessDiesInTheFrameAfterItsGrantIsStored) {
    const std::map<std::string, int> bundle{
        {"attribution revenue", 1}, {"iap_purchase_success", 1}, {"iap_sdk", 1}, {"source", 1}};
    const std::map<std::string, int> noAds{
        {"attribution revenue", 1}, {"fn_iap_no_ads", 1}, {"iap_purchase_success", 1}, {"iap_sdk", 1}};
    const struct {
        std::vector<const char*> taps;
        bool refusedAtFirst;
        std::map<std::string, int> expected;
    } cases[] = {
        {{"AddCoins", "Beginers Bundle"}, false, bundle},
        {{"AddCoins", "Beginers Bundle"}, true, bundle},
        {{"RemoveAds"}, false, noAds},
        {{"RemoveAds"}, true, noAds},
    };
    for (const auto& [taps, refusedAtFirst, expected] : cases) {
        SCOPED_TRACE(fmt::format("{}, refused at first: {}", taps.back(), refusedAtFirst));
        Kill();
        store = {};
        told.clear();
        profile = R"({"isOldUser": true, "currentLevel": 4})";
        StartTelling();
        for (const char* tap : taps) Click(tap);
        CountTold();
        // The store takes the payment, and then no write succeeds for a while.
        if (refusedAtFirst) store.failsWrite = [](int) { return StoreLedger::Load().paymentCount > 0; };
        Tap("Confirm");
        if (refusedAtFirst) {
            Frames(HeadlessHost::FRAMES_PER_SECOND * 2);
            store.failsWrite = nullptr;
        }
        for (int frame = 0; frame < 600 && !store.entries.contains("granted_transactions"); ++frame)
            Frames(1);
        ASSERT_TRUE(store.entries.contains("granted_transactions"));
        for (int run = 0; run < 2; ++run) {
            CountTold();
            Kill();
            StartTelling();
        }
        CountTold();
        EXPECT_EQ(told, expected);
    }
}

TEST_F(KilledGameTest, TheTrayThatARefreshDealsComesBackWithTheRefreshSpentAfterAKillInAnyFrame) {
    // Level 9 gives the refresh, which deals three stacks of the colours that the board needs most, a moment
    // after the tap. Whenever the kill comes, before that moment or after it, the restart offers the tray and
    // holds the refreshes that the screen showed last: never the new tray with the refresh unspent, nor the
    // old one with it spent.
    for (const int frames : {0, 5, 8, 9, 10, 11, 12, 15, 30, 60}) {
        SCOPED_TRACE(fmt::format("killed {} frames after the tap", frames));
        Kill();
        store = {};
        LaunchAt(9);
        Click("Play");
        Click("Claim");
        Drop(0, FreeCell());
        Settle();
        const std::vector<std::string> dealt = Board().tray;
        Tap("Refresh");
        Frames(frames);
        const std::vector<std::string> shown = Board().tray;
        const int refreshes = Held()[5];
        if (frames >= 15) ASSERT_NE(shown, dealt) << "the refresh has dealt by now";
        KillAndLaunch();
        Click("Play");
        EXPECT_EQ(Board().tray, shown);
        EXPECT_EQ(Held()[5], refreshes);
    }
}

TEST_F(KilledGameTest, APurchasePaidWhileTheSaveRefusesTheGameIsLeftWithTheStoreUntilAStartCanStoreItsGrant) {
    // The save refuses the game's records but not the store's, which a phone keeps elsewhere: the payment is
    // taken and its grant cannot be stored. The refusal outlasts a kill and a quit, then the save is
    // read-only as a whole, and at last it can be written. The store must hold on to the payment until the
    // grant is stored, or the player has paid for nothing.
    const auto refusesTheGame = [](std::string_view key) { return !key.starts_with("service/"); };
    LaunchAt(5);
    Click("AddCoins");
    Click("Beginers Bundle");
    store.refusesKey = refusesTheGame;
    Click("Confirm");
    ASSERT_EQ(StoreLedger::Load().paymentCount, 1U);
    Wait(5000);
    EXPECT_EQ(State().coins, 1500) << "the purchase, shown";
    for (const std::string_view start : {"a kill", "a quit", "a read-only save"}) {
        SCOPED_TRACE(start);
        start == "a quit" ? Quit() : Kill();
        if (start == "a read-only save") store.failsWrite = [](int) { return true; };
        Launch();
        Wait(5000);
        EXPECT_EQ(State().coins, 1500) << "the purchase, shown again";
        EXPECT_EQ(StoreLedger::Load().unfinished.size(), 1U) << "and kept by the store until it is stored";
    }
    Quit();
    store.failsWrite = nullptr;
    store.refusesKey = nullptr;
    Launch();
    Wait(5000);
    EXPECT_EQ(State().coins, 1500);
    EXPECT_THAT(StoreLedger::Load().unfinished, testing::IsEmpty());
    KillAndLaunch();
    EXPECT_EQ(State().coins, 1500) << "granted once";
    EXPECT_THAT(StoreLedger::Load().unfinished, testing::IsEmpty());
}

}  // namespace
