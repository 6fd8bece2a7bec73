/*
 * Plays each rewarded ad through the game's own buttons and checks what it pays. Each test first
 * brings up the screen with its button, then hands one shared helper that button, a reader of the
 * count and the expected gain.
 */
#include <algorithm>
#include <functional>
#include <string_view>

#include "game/flow/lives/heart_system.h"
#include "support/board_test.h"

namespace {

class RewardedAdsTest : public BoardTest {
protected:
    /// Asks for the ad twice: skipped it must pay nothing, and watched it must raise `held` by `reward`.
    void ExpectPaysOnlyWhenWatched(std::string_view button, const std::function<int()>& held, int reward) {
        const int before = held();
        Click(button);
        ASSERT_EQ(State().overlay, "ad");
        Click("Cancel");
        Click("Close");
        EXPECT_EQ(held(), before);

        Click(button);
        Click("Confirm");
        Wait(4000);
        EXPECT_EQ(held(), before + reward);
    }
};

TEST_F(RewardedAdsTest, TheDoubleClaim) {
    Play(Row({"RRRRR", "", ""}), {10, 0, 0});
    PutAndSettle("RRRRR", {1, 0});
    ExpectPaysOnlyWhenWatched(
        "ClaimDouble", [this] { return State().coins; }, 60);
}

TEST_F(RewardedAdsTest, TheRevive) {
    Play(Row({"R", "G", "R", "G", "R", ""}));
    PutAndSettle("B", {5, 0});
    // B fills the last of the six cells and matches no neighbour, so the count of empty stacks
    // should go from 0 to 4.
    const auto emptyCells = [] {
        const Strings stacks = Stacks();
        return static_cast<int>(std::count(stacks.begin(), stacks.end(), ""));
    };
    ExpectPaysOnlyWhenWatched("ReviveAd", emptyCells, 4);
}

TEST_F(RewardedAdsTest, TheHeartRefill) {
    LaunchAt(5);
    // Leaves room for the heart that the ad gives.
    HeartSystem::Instance()->SubtractHeart(3);
    Click("AddHearts");
    ExpectPaysOnlyWhenWatched(
        "RefillAd", [this] { return State().hearts; }, 1);
}

}  // namespace
