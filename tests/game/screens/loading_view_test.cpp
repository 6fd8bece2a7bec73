/*
 * Checks how the loading bar and its label follow a target percentage over time.
 */
#include "game/screens/loading_view.h"

#include "support/canvas_test.h"

namespace {

using LoadingViewTest = CanvasTest;

TEST_F(LoadingViewTest, GlidesUpToItsTargetDropsAtOnceAndNeverRoundsUp) {
    auto& view = Make<LoadingView>();
    view.fillBar = AddRect(*canvas).Object().Add<Box>();
    view.percentage = AddRect(*canvas).Object().Add<Label>();
    // The bar gains 2 a second, so 15 frames at 60 a second bring it to 0.5. The label cuts 99.9
    // down to 99.
    view.SetPercent(0.999f, 2);
    Frames(15);
    EXPECT_NEAR(view.fillBar->FillAmount(), 0.5f, 1e-4);
    Wait(1000);
    EXPECT_EQ(view.percentage->Text(), "99%");
    view.SetPercent(1.5f, 2);
    Wait(1000);
    EXPECT_EQ(view.percentage->Text(), "100%");
    view.SetPercent(-1, 2);
    EXPECT_EQ(view.percentage->Text(), "0%");
    EXPECT_EQ(view.fillBar->FillAmount(), 0);
}

}  // namespace
