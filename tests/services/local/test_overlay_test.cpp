/*
 * Drives the overlay that shows test sheets and records what the game hears in one string, so that
 * a single comparison checks both the events and their order. Show() queues a sheet, a frame
 * brings it up, and Choose() answers it.
 */
#include "services/local/test_overlay.h"

#include "support/engine_test.h"

namespace {

using Choice = TestOverlay::Choice;

class TestOverlayTest : public EngineTest {
protected:
    void Show(TestSheet sheet) {
        overlay.Show(std::move(sheet), [this](Choice choice, const std::string&) {
            heard += choice == Choice::Confirm ? "confirmed " : "cancelled ";
        });
    }

    TestOverlay& overlay = TestOverlay::Current();
    std::string heard;
    // Declared after `heard`, so the subscriptions are destroyed before the string that their
    // callbacks write to.
    const Subscription focus =
        runtime->onFocus.Subscribe([this](bool on) { heard += on ? "focus " : "blur "; });
    const Subscription pause =
        runtime->onPause.Subscribe([this](bool on) { heard += on ? "pause " : "resume "; });
};

TEST_F(TestOverlayTest, ASheetPausesTheGameOnceWhateverTheApplicationDoesMeanwhile) {
    Show({.countdown = 2});
    EXPECT_EQ(heard, "");
    Frames();
    const double gameTime = Time::Now();
    Wait(1000);
    runtime->Pause();
    Wait(5000);
    runtime->Resume();
    // Too early, so it must be ignored. Of the two seconds one has passed; the five spent in the
    // application's own pause do not count.
    overlay.Choose(Choice::Confirm);
    EXPECT_NEAR(overlay.SecondsLeft(), 1, 0.01);
    EXPECT_FALSE(overlay.IsAtRest());

    Wait(1100);
    EXPECT_TRUE(overlay.IsAtRest());
    EXPECT_EQ(Time::Now(), gameTime);
    overlay.Choose(Choice::Confirm);
    // The first choice stands. The game resumes and regains focus before it hears the answer, and
    // the application's pause in between added no events.
    overlay.Choose(Choice::Cancel);
    Frames();
    EXPECT_EQ(heard, "blur pause resume focus confirmed ");
    EXPECT_FALSE(Activity::AnyUnderWay());
}

TEST_F(TestOverlayTest, SheetsTakeTurnsAndASmallOneLetsTheGameRun) {
    Show({.kind = TestSheet::Kind::Review, .pausesGame = false});
    Show({.kind = TestSheet::Kind::Purchase});
    Wait(500);
    EXPECT_EQ(overlay.ShownKind(), "review");
    EXPECT_FALSE(Activity::AnyUnderWay());
    overlay.Choose(Choice::Cancel);
    Frames();
    EXPECT_EQ(overlay.ShownKind(), "purchase");
    // The review sheet caused no blur or pause. Its answer arrives before the purchase sheet,
    // which waited its turn, pauses the game.
    EXPECT_EQ(heard, "cancelled blur pause ");
}

}  // namespace
