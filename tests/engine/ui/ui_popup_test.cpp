/*
 * Shows, queues and hides popups by name and follows them in a story, where "+A" means that A was
 * fully shown and "-A" that it was hidden. The fixture registers three popups whose button hides
 * them; fades take time, so the tests wait between steps, or look in the middle of one on purpose.
 */
#include "engine/ui/ui_popup.h"

#include <string>

#include "support/canvas_test.h"

namespace {

class UIPopupTest : public CanvasTest {
protected:
    UIPopupTest() {
        for (const std::string name : {"A", "B", "C"}) {
            // The name is captured by value, as the popups are built after this loop has ended.
            RegisterPopup(name, [this, name](UIPopup& popup) {
                popup.Listen(popup.onShown, [this, name] { story += "+" + name; });
                popup.Listen(popup.onHidden, [this, name] { story += "-" + name; });
                popup.Listen(popup.buttons[0]->onClick, [&popup, this] {
                    ++clicks;
                    popup.Hide();
                });
            });
        }
    }
    void CloseTopmost() {
        // The popup must have faded in before the tap, and out before the next step.
        Wait(500);
        TapAt({});
        Wait(500);
    }

    std::string story;
    int clicks = 0;
};

TEST_F(UIPopupTest, QueuedPopupsWaitInOrderForAllOthersToGo) {
    EXPECT_EQ(UIPopup::ShowByName("Unknown", true), nullptr);
    const Handle<UIPopup> first = UIPopup::ShowByName("A", false);
    EXPECT_TRUE(UIPopup::IsQueueEmpty());
    EXPECT_FALSE(UIPopup::ShowByName("B", true)->IsVisible());
    UIPopup::ShowByName("C", true);
    CloseTopmost();
    EXPECT_FALSE(first);
    // A queued popup counts as in the queue until it has closed, even while it is the one showing.
    EXPECT_TRUE(UIPopup::IsInQueue("B"));
    CloseTopmost();
    EXPECT_FALSE(UIPopup::IsInQueue("B"));
    CloseTopmost();
    EXPECT_EQ(story, "+A-A+B-B+C-C");
    EXPECT_TRUE(UIPopup::IsQueueEmpty());
}

TEST_F(UIPopupTest, OneThatIsHiddenWhileItWaitsNeverShows) {
    UIPopup::ShowByName("A", true);
    UIPopup* waiting = UIPopup::ShowByName("B", true);
    UIPopup::ShowByName("C", true);
    waiting->Hide();
    CloseTopmost();
    // B reports its end without ever having been shown, even before A has finished fading in, and
    // C moves up into its place.
    EXPECT_EQ(story, "-B+A-A+C");
}

TEST_F(UIPopupTest, AHidingPopupTakesNoTapsAndReportsItsEndOnce) {
    UIPopup& popup = *UIPopup::ShowByName("A", false);
    Wait(500);
    TapAt({});
    Frames();
    TapAt({});
    EXPECT_EQ(clicks, 1);
    // Finishes the running fade at once; the second call finds the popup hidden and reports
    // nothing more.
    popup.Hide(true);
    popup.Hide();
    Wait(500);
    EXPECT_EQ(story, "+A-A");
}

TEST_F(UIPopupTest, APanelTurnsRoundInMidFadeAndAnInstantCallFinishesAFade) {
    UIPopup& popup = *UIPopup::ShowByName("A", false);
    const CanvasGroup& group = *popup.Object().Get<CanvasGroup>();
    EXPECT_EQ(group.Alpha(), 0);
    popup.Show(true);
    EXPECT_EQ(group.Alpha(), 1);
    popup.Hide();
    Frames(5);
    const float midway = group.Alpha();
    popup.Show();
    // The new fade starts from the current alpha, without a jump. The hide that was cut short
    // never reports an end, so the story holds two shows and a single hide.
    EXPECT_EQ(group.Alpha(), midway);
    CloseTopmost();
    EXPECT_EQ(story, "+A+A-A");
}

}  // namespace
