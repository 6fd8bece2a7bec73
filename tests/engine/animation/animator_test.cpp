/*
 * Plays two made-up clips on an Animator and checks what they show and raise. The fixture's pose
 * callback writes the clip's progress into ratio and each event adds a letter to events, so a test
 * steps frames and then reads these two. A frame is a sixtieth of a second here.
 */
#include "engine/animation/animator.h"

#include <string>

#include "support/engine_test.h"

namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        const auto pose = [this](float at) { ratio = at; };
        const auto note = [this](char letter) { return [this, letter] { events += letter; }; };
        animator.AddClip("once", {.pose = pose, .events = {{0.5f, note('h')}, {1, note('e')}}});
        animator.AddClip("loop",
                         {.seconds = 0.26f, .pose = pose, .loops = true, .events = {{0.01f, note('l')}}});
    }

    Animator& animator = Make<Animator>();
    // No clip produces -1, so this value shows that nothing has been posed yet.
    float ratio = -1;
    std::string events;
};

TEST_F(AnimatorTest, AClipShowsAtOnceRaisesEachEventOnceAndHoldsItsEnd) {
    animator.speed = 2;
    animator.Play("once", 0.25f);
    EXPECT_EQ(ratio, 0.25f);
    // Fifteen frames are 0.25 s, doubled by the speed: 0.25 + 0.5 = 0.75.
    Frames(15);
    EXPECT_NEAR(ratio, 0.75f, 1e-4);
    EXPECT_TRUE(Animator::AnyPlaying());
    Frames(60);
    EXPECT_EQ(ratio, 1);
    EXPECT_EQ(events, "he");
    EXPECT_FALSE(Animator::AnyPlaying());
}

TEST_F(AnimatorTest, ALoopRaisesItsEventsOnEveryLapAndCountsAsRest) {
    animator.Play("loop");
    Frames(60);
    // One second holds 3.8 laps of 0.26 s, and the event comes early in each, so the unfinished
    // fourth lap counts too.
    EXPECT_EQ(events, "llll");
    EXPECT_FALSE(Animator::AnyPlaying());
}

TEST_F(AnimatorTest, ATriggerStartsItsClipUnlessItIsResetAndOtherNamesLeaveItAlone) {
    animator.SetTrigger("once");
    animator.ResetTrigger("once");
    Frames();
    EXPECT_EQ(ratio, -1);

    animator.SetTrigger("once");
    animator.SetTrigger("unknown");
    animator.ResetTrigger("loop");
    Frames(30);
    EXPECT_NEAR(ratio, 0.5f, 1e-4);
}

TEST_F(AnimatorTest, StopsWhileDisabledAndComesBackWithItsDefaultClip) {
    animator.defaultClip = "loop";
    animator.Play("once", 0.4f);
    animator.Object().SetActive(false);
    Frames(60);
    EXPECT_EQ(ratio, 0.4f);
    EXPECT_FALSE(Animator::AnyPlaying());
    animator.Object().SetActive(true);
    Frames();
    // One frame is enough to pass the loop's early event; the interrupted clip adds no letter.
    EXPECT_EQ(events, "l");
}

}  // namespace
