/*
 * Checks which part of a window the game is drawn in, given as its two opposite corners.
 */
#include "hosts/common/presenter.h"

#include <gmock/gmock.h>

TEST(Letterbox, LeavesBarsOnlyBeyondTheShapesOfPhonesAndTablets) {
    EXPECT_EQ(Letterbox({540, 1170}), (Rect{{0, 0}, {540, 1170}}));
    EXPECT_EQ(Letterbox({768, 1024}), (Rect{{0, 0}, {768, 1024}}));
    // The widest shape is 3:4, so 1080 * 3 / 4 = 810 stays, from 555 to 1365. The slimmest is 3:7:
    // 300 * 7 / 3 = 700, from 150 to 850.
    EXPECT_EQ(Letterbox({1921, 1080}), (Rect{{555, 0}, {1365, 1080}}));
    EXPECT_EQ(Letterbox({300, 1000}), (Rect{{0, 150}, {300, 850}}));
}
