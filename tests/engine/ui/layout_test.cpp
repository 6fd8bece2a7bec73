/*
 * Checks the numbers that the UI layout arrives at and the quads it paints from them. The canvas
 * starts 1080 by 2340 units large with its origin in the middle, and AddRect makes a 200 by 200
 * rectangle where no size is given. Layout groups do their work during a frame, so those tests run
 * Frames before they read a rectangle, while anchors and pivots answer at once.
 */
#include "engine/core/screen.h"
#include "engine/render/drawable.h"
#include "engine/ui/widgets/layout_group.h"
#include "support/canvas_test.h"
#include "support/near.h"

namespace {

class LayoutTest : public CanvasTest {
protected:
    const std::vector<Quad>& Painted() {
        // Each call paints anew into the same list, so a reference from an earlier call shows the
        // latest frame.
        PaintFrame(_list);
        return _list.canvas;
    }

private:
    DrawList _list;
};

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
    auto& panel = RectTransform::Create(canvas->Object(), "Panel").SetOffsets({40, 100}, {-40, 0});
    auto& corner = RectTransform::Create(panel.Object(), "Corner").Place({1, 0}, {-50, 50}, {100, 100});
    // 1080 less 40 on either side is 1000, and 2340 less 100 at the bottom is 2240.
    EXPECT_THAT(panel.Size(), IsNear(Vec2(1000, 2240)));
    EXPECT_THAT(corner.WorldRect().min, IsNear(Vec2(400, -1070)));

    int resizes = 0;
    panel.Listen(panel.onResized, [&] { ++resizes; });
    corner.Listen(corner.onResized, [&] { resizes += 10; });
    Screen::Current().Configure({768, 1024}, {{0, 0}, {768, 1024}}, 200);
    // The width still counts 1080 units, so the height is 1024 * 1080 / 768 = 1440, less 100.
    EXPECT_THAT(panel.Size(), IsNear(Vec2(1000, 1340)));
    EXPECT_THAT(corner.WorldRect().min, IsNear(Vec2(400, -620)));
    // The corner moves but keeps its size; had it been told of a resize, the count would be 11.
    EXPECT_EQ(resizes, 1);

    canvas->SetMatchWidthOrHeight(1);
    // Matching the height fixes 1920 units for it, and the width becomes 768 * 1920 / 1024 = 1440.
    EXPECT_THAT(canvas->Area().Size(), IsNear(Vec2(1440, 1920)));
    EXPECT_THAT(canvas->ScreenToCanvas({768, 0}), IsNear(Vec2(720, -960)));
}

TEST_F(LayoutTest, MovingThePivotLeavesTheRectangleAndChangesWhereItGrowsFrom) {
    auto& rect = AddRect(*canvas, {100, 0}).SetPivot({0, 1});
    EXPECT_THAT(rect.WorldRect().Center(), IsNear(Vec2(100, 0)));
    rect.SetSizeDelta({300, 400});
    // The top left corner stays at (0, 100), so a height of 400 reaches down to -300.
    EXPECT_THAT(rect.WorldRect().min, IsNear(Vec2(0, -300)));
}

TEST_F(LayoutTest, ARowCentresItsActiveChildrenAndClosesGaps) {
    auto& row = AddRect(*canvas);
    row.Object().Add<LayoutGroup>(LayoutGroup::Axis::Row, 20.0f);
    auto& first = AddRect(row, {}, {100, 50});
    auto& second = AddRect(row, {}, {200, 50});
    Frames();
    // 100 + 20 + 200 = 320 units, centred from -160 to 160.
    EXPECT_FLOAT_EQ(first.WorldRect().min.x, -160);
    EXPECT_FLOAT_EQ(second.WorldRect().max.x, 160);
    first.Object().SetActive(false);
    Frames();
    EXPECT_FLOAT_EQ(second.WorldRect().max.x, 100);
}

TEST_F(LayoutTest, AColumnStacksFromItsTopAndTakesItsChildrensHeight) {
    auto& column = AddRect(*canvas).SetPivot({0.5f, 1});
    column.Object().Add<LayoutGroup>(LayoutGroup::Axis::Column, 10.0f);
    auto& first = AddRect(column, {}, {100, 300});
    auto& second = AddRect(column, {}, {100, 50});
    Frames();
    EXPECT_FLOAT_EQ(column.Size().y, 360);
    // The top stays at 100 because of the pivot, and the second child begins 300 + 10 below it.
    EXPECT_FLOAT_EQ(second.WorldRect().max.y, -210);
    first.Object().Destroy();
    // The child goes at the end of a frame, after the updates, so another frame is given to close
    // the gap.
    Frames(2);
    EXPECT_FLOAT_EQ(column.Size().y, 50);
    EXPECT_FLOAT_EQ(second.WorldRect().max.y, 100);
}

TEST_F(LayoutTest, PaintsInTreeOrderWithRaisedRectanglesOnTopOfTheirOwnLayerOnly) {
    const auto addBox = [](const Component& parent, float mark) -> RectTransform& {
        auto& box = AddRect(parent).Object().Add<Box>();
        box.color.r = mark;
        return box.Area();
    };
    auto& layer = AddRect(*canvas);
    // Added first but raised, it is painted after 1 and 2 of its layer, yet before 4, which
    // belongs to the next one.
    addBox(layer, 3).overrideSorting = true;
    addBox(addBox(layer, 1), 2);
    addBox(layer, 9).Object().SetActive(false);
    addBox(*canvas, 4);
    std::vector<float> order;
    for (const Quad& quad : Painted()) order.push_back(quad.color.r);
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(LayoutTest, GroupsFadeAndWindowsClipAllBelowThem) {
    auto& window = AddRect(*canvas, {}, {540, 1170});
    window.clipsChildren = true;
    window.Object().Add<CanvasGroup>().SetAlpha(0.5f);
    // This box covers 800 to 1000 in height, and the window ends at 585. It lies wholly outside
    // and yields no quad, which leaves the one letter of the label.
    AddRect(window, {0, 900}).Object().Add<Box>();
    auto& label = AddRect(window).Object().Add<Label>();
    label.SetText("A");
    label.SetAlpha(0.5f);
    ASSERT_EQ(Painted().size(), 1u);
    // The group's alpha and the label's own multiply: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(Painted()[0].color.a, 0.25f);
    EXPECT_THAT(Painted()[0].clip.max, IsNear(Vec2(0.5f)));
    label.SetText("ABC");
    EXPECT_EQ(Painted().size(), 3u);
}

}  // namespace
