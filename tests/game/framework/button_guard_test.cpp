/*
 * Tests the shared guard that lets one button action through at a time. An accepted tap waits
 * about nine frames before its action runs, and further taps are dropped until that action's own
 * delay has passed as well. The fixture records which actions ran as letters, while the fake
 * device records the vibrations.
 */
#include <stdexcept>
#include <string>

#include "game/framework/sound/sound_helper.h"
#include "game/framework/ui/static_lock.h"
#include "game/framework/ui/ui_popup_base.h"
#include "support/canvas_test.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class ButtonGuardTest : public CanvasTest {
protected:
    ButtonGuardTest() {
        Make<HapticManager>();
        // One toggle switches vibration on, without which no test here could count any.
        SoundHelper::Instance().Settings().ToggleVibrate();
    }
    Action Note(char letter) {
        return [this, letter] { ran += letter; };
    }
    static UIPopupBase& ShowPopup() {
        RegisterPopup("Popup", [](UIPopup& popup) {
            popup.Object().Add<UIPopupBase>().overlay = popup.Object().Add<Box>();
        });
        return *UIPopup::ShowByName("Popup", false)->Object().Get<UIPopupBase>();
    }

    std::string ran;
};

TEST_F(ButtonGuardTest, RunsOneActionLateAndDropsAllTapsUntilItsDelayIsOver) {
    StaticLock::TryExecute(Note('a'), 1000);
    StaticLock::TryExecute(Note('b'), 150);
    Frames(8);
    EXPECT_EQ(ran, "");
    Frames();
    EXPECT_EQ(ran, "a");
    // The action ran on the ninth frame and its 1000 ms last 60 more. After 59 of them c is still
    // dropped; one frame later d is accepted.
    Frames(59);
    StaticLock::TryExecute(Note('c'), 150);
    Frames();
    StaticLock::TryExecute(Note('d'), 150);
    Wait(2000);
    EXPECT_EQ(ran, "ad");
    EXPECT_THAT(device.vibrations, ElementsAre(Pair(10, 50), Pair(10, 50)));
}

TEST_F(ButtonGuardTest, AMutedTapThatIsDroppedMutesTheNextOneOnly) {
    StaticLock::TryExecute(Note('a'), 0);
    StaticLock::TryExecuteMuteHaptic(Note('b'), 0);
    // The dropped muted tap silences the first c, so the count stays at 1 from a; the second c
    // vibrates again and makes it 2.
    for (const size_t vibrations : {1u, 2u}) {
        Wait(500);
        StaticLock::TryExecute(Note('c'), 0);
        EXPECT_EQ(device.vibrations.size(), vibrations);
    }
}

TEST_F(ButtonGuardTest, ATapAfterAForcedUnlockReplacesTheWaitingAction) {
    StaticLock::TryExecute(Note('a'), 150);
    Frames(5);
    StaticLock::ForceUnlock();
    StaticLock::TryExecute(Note('b'), 150);
    // Only 5 + 4 = 9 frames have passed since the first tap: b takes over the running wait instead
    // of starting its own.
    Frames(4);
    EXPECT_EQ(ran, "b");
    Wait(1000);
    EXPECT_EQ(ran, "b");
}

TEST_F(ButtonGuardTest, AnActionThatThrowsFreesTheGuardAtOnce) {
    StaticLock::TryExecute([] { throw std::runtime_error("broken"); }, 1000);
    // The guard is free on the frame of the throw, without sitting out the 1000 ms.
    Frames(9);
    EXPECT_FALSE(StaticLock::IsLocked());
    EXPECT_EQ(log.Count("broken"), 1);
}

TEST_F(ButtonGuardTest, APopupThatGoesBeforeItsActionRunsLeavesTheGuardFree) {
    UIPopupBase& popup = ShowPopup();
    popup.OnButtonClosePressed();
    popup.Object().Destroy();
    Wait(300);
    EXPECT_FALSE(StaticLock::IsLocked());
}

TEST_F(ButtonGuardTest, AGuardedTaskWhoseOwnerGoesDuringTheWaitFreesTheGuard) {
    struct Owner : Component {
        Task<> Tap(Action action) { co_await StaticLock::TryExecuteTask(std::move(action), 1000); }
    };
    Owner& owner = Make<Owner>();
    Spawn(owner.Tap(Note('a')));
    Frames(5);
    // Destroying the owner ends its task mid-wait, so a never runs and the guard must be released
    // on that path too.
    owner.Object().Destroy();
    Frames();
    EXPECT_FALSE(StaticLock::IsLocked());
    StaticLock::TryExecute(Note('b'), 150);
    Wait(500);
    EXPECT_EQ(ran, "b");
}

TEST_F(ButtonGuardTest, AWaitedCloseHappensOnceAndLetsTapsThroughTheOverlay) {
    UIPopupBase& popup = ShowPopup();
    popup.ClosePopup(true);
    popup.ClosePopup(true);
    Frames(8);
    EXPECT_TRUE(popup.Popup()->IsVisible());
    Frames();
    EXPECT_FALSE(popup.Popup()->IsVisible());
    EXPECT_FALSE(popup.overlay->Area().raycastTarget);
    // A single vibration shows that the second close was ignored.
    EXPECT_THAT(device.vibrations, ElementsAre(Pair(10, 10)));
}

}  // namespace
