/*
 * Checks what the popups around a level do to the play beneath them: which are open and in what
 * order, what they charge or pay, and whether a chain or a waiting offer outlasts a pause and a
 * quit. The tests lay out a board or start at a level, act by taps and the Back key, and read the
 * outcome from State(), Stacks() and Board().
 */
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/ui/ui_popup.h"
#include "game/board/chain/merge_chain.h"
#include "game/flow/lives/heart_system.h"
#include "hosts/headless/canvas_probe.h"
#include "support/board_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class LevelPopupsTest : public BoardTest {
protected:
    void GoBack() {
        Back();
        Settle();
    }

    /// Fills every free cell of a row with stacks that cannot merge.
    void Lose() {
        // Read once, before the drops. The colour follows the parity of x, so neighbours dropped
        // here differ: with "R", "G", "R", "G", "R" on the board, the free cell 5 gets "G".
        const Strings stacks = Stacks();
        for (int x = 0; x < static_cast<int>(stacks.size()); ++x) {
            if (stacks[x].empty()) PutAndSettle(x % 2 == 0 ? "R" : "G", {x, 0});
        }
        ASSERT_THAT(State().popups, ElementsAre("OutOfSlot"));
    }
};

TEST_F(LevelPopupsTest, BackOpensThePauseAndClosesTheTopmostPopup) {
    Play(Hexagon());
    GoBack();
    Click("Settings");
    EXPECT_THAT(State().popups, ElementsAre("Pause", "Setting"));
    // Settings opened from within a level do not offer to save the progress online.
    EXPECT_FALSE(State().HasControl("SaveProgress"));
    GoBack();
    EXPECT_THAT(State().popups, ElementsAre("Pause"));
    GoBack();
    EXPECT_THAT(State().popups, IsEmpty());
}

TEST_F(LevelPopupsTest, ThePauseOpensDuringAChainWhichThenEndsAsItWould) {
    // The drop of five lands between two stacks of nine, and the finished chain scores 9 + 5 + 9 =
    // 23.
    const std::string nine(9, 'R');
    const auto openPause = [&](bool isByBack) {
        // The pause button shows from the second level on.
        data.files["Level2.dat"] = DumpJson(HexaLevelData{Row({nine, "", nine, ""}), FAR_GOAL[0]});
        LaunchAt(2);
        Click("Play");
        Put("RRRRR", {1, 0});
        // A fixed wait, since settling would let the chain finish. The assertion after it proves
        // that the pause really comes in mid-chain.
        Wait(300);
        ASSERT_TRUE(MergeChain::IsMoving());
        isByBack ? Back() : Tap("Pause");
        Wait(300);
        EXPECT_THAT(State().popups, ElementsAre("Pause")) << isByBack;
        EXPECT_TRUE(MergeChain::IsMoving());
    };
    const auto expectEnd = [this] {
        Settle();
        EXPECT_THAT(Stacks(), ElementsAre("", "", "", ""));
        EXPECT_EQ(Board().score[0], 23);
    };

    for (const bool isByBack : {false, true}) {
        openPause(isByBack);
        Click("Resume");
        expectEnd();
    }
    // The board is saved as its chain leaves it, and the chain goes on when the level is entered again.
    openPause(false);
    // Leaves while the chain is still moving, so its end can come only from the saved board.
    Click("Quit");
    Settle();
    ASSERT_EQ(State().state, "HOME");
    Click("Play");
    expectEnd();
}

TEST_F(LevelPopupsTest, ARetryFromThePauseAsksFirstAndKeepsTheLastHeart) {
    Play(Row({"", "", ""}));
    HeartSystem::Instance()->SubtractHeart(3);
    PutAndSettle("R", {0, 0});
    GoBack();
    // The first Retry asks and costs nothing, so 2 hearts remain. The second confirms, takes one
    // and clears the board.
    Click("Retry");
    EXPECT_EQ(State().hearts, 2);
    Click("Retry");
    EXPECT_EQ(State().hearts, 1);
    EXPECT_THAT(Stacks(), ElementsAre("", "", ""));

    GoBack();
    // With one heart left, the first Retry already brings the out-of-hearts popup, and that heart
    // is not spent.
    Click("Retry");
    EXPECT_THAT(State().popups, Contains("POPUP_OutOfLive"));
    EXPECT_EQ(State().hearts, 1);
}

TEST_F(LevelPopupsTest, HammeringOnClaimPaysOnce) {
    Play(Row({"RRRRR", "", ""}), {10, 0, 0});
    PutAndSettle("RRRRR", {1, 0});
    GoBack();
    const int coins = State().coins;
    // The point is looked up once and tapped blindly, because the button may be gone after the
    // first tap.
    const Vec2 claim = CanvasProbe::Reach("Claim");
    for (int tap = 0; tap < 30; ++tap) {
        Press(claim);
        Release();
    }
    Settle();
    // One win pays 30 coins. That equals the number of taps by chance; a second payment would make
    // it 60.
    EXPECT_EQ(State().coins, coins + 30);
    EXPECT_EQ(State().level, 2);
}

TEST_F(LevelPopupsTest, RevivesGetDearerAndOneThatCannotBePaidOpensTheShop) {
    Play(Row({"R", "G", "R", "G", "R", ""}));
    // Brings the coins to exactly 2100, whatever the start gave. The revives then cost 300, 350,
    // 400, 500 and 500.
    Profile().AddCoins(2100 - State().coins);
    for (const int left : {1800, 1450, 1050, 550, 50}) {
        Lose();
        Click("Revive");
        EXPECT_EQ(State().coins, left);
    }
    Lose();
    Click("Revive");
    EXPECT_EQ(State().coins, 50);
    // The shop opens on top of the lost level's popup, which stays open beneath it.
    EXPECT_THAT(State().popups, ElementsAre("OutOfSlot", "Shop"));
}

TEST_F(LevelPopupsTest, ABoosterIsPresentedAtItsLevelUntilItIsClaimed) {
    LaunchAt(4);
    const int hammers = State().boosters[0];
    Click("Play");
    ASSERT_THAT(State().popups, ElementsAre("UnlockBooster"));
    Click("Claim");
    EXPECT_EQ(State().boosters[0], hammers + 1);

    Restart();
    Settle();
    Click("Play");
    EXPECT_THAT(State().popups, IsEmpty());
    EXPECT_EQ(State().boosters[0], hammers + 1);
}

TEST_F(LevelPopupsTest, ABoosterOfferThatHasNotShownStaysInTheLevel) {
    LaunchAt(4);
    Tap("Play");
    // Pauses before the booster offer has appeared. The offer then waits in the queue behind the
    // pause, and quitting must not let it open over the home screen.
    Wait(700);
    Tap("Pause");
    Wait(1500);
    ASSERT_THAT(State().popups, ElementsAre("Pause"));
    ASSERT_TRUE(UIPopup::IsInQueue("UnlockBooster"));
    Click("Quit");
    EXPECT_THAT(State().popups, IsEmpty());
    EXPECT_TRUE(State().HasControl("Play"));
    Click("Play");
    EXPECT_THAT(State().popups, ElementsAre("UnlockBooster"));
}

}  // namespace
