/*
 * Plays the two steps of a review prompt, the request when a level loads and the launch when it is
 * won, and reads from the test overlay whether the prompt appeared.
 */
#include "game/screens/review/in_app_review.h"

#include "services/local/test_overlay.h"
#include "support/engine_test.h"

namespace {

class InAppReviewTest : public EngineTest {
protected:
    /// Loads and wins a level, and answers whether the prompt came.
    bool PromptsAt(int level, ServiceMode atTheWin = ServiceMode::Ok) {
        if (!review) review = Make<InAppReview>();
        review->TriggerRequestReviewFlow(level);
        Frames(2);
        // Set between the two steps, the mode first affects the launch and then the next level's
        // request. One Fail at level 5 therefore spoils the launch there and the request at level
        // 6.
        switches.SetMode(ServiceId::Store, atTheWin);
        review->CheckShowReview(level);
        Frames(2);
        const bool prompted = TestOverlay::Current().ShownKind() == "review";
        TestOverlay::Current().Choose(TestOverlay::Choice::Cancel);
        Frames(2);
        return prompted;
    }

    Handle<InAppReview> review;
};

TEST_F(InAppReviewTest, PromptsOnceFromTheReviewLevelOnEvenIfTheGameIsKilled) {
    EXPECT_FALSE(PromptsAt(4));
    EXPECT_TRUE(PromptsAt(5));
    EXPECT_FALSE(PromptsAt(6));
    // Dropped so that PromptsAt makes a new one after the restart.
    review = nullptr;
    Restart();
    EXPECT_FALSE(PromptsAt(7));
}

TEST_F(InAppReviewTest, AFailureOfEitherStepIsTriedAgainAtTheNextLevel) {
    EXPECT_FALSE(PromptsAt(5, ServiceMode::Fail));
    EXPECT_EQ(log.Count("===[Review]====Launch Review Error: "), 1);
    EXPECT_FALSE(PromptsAt(6));
    EXPECT_EQ(log.Count("===[Review]====: "), 1);
    EXPECT_TRUE(PromptsAt(7));
}

}  // namespace
