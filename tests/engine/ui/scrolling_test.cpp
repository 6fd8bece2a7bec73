/*
 * Drives the scrolling widgets with simulated fingers and reads where they come to rest. A scroll
 * view moves its content by an offset that grows downwards from 0; the recycling list fills the
 * same view with rows fetched from a RowSource, and the carousel moves by whole pages. Rows and
 * Page are small sources that record what the widgets ask of them. Gliding, springing and snapping
 * need time, so offsets at rest are read after a Wait.
 */
#include <map>
#include <vector>

#include "engine/ui/widgets/carousel.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "support/canvas_test.h"

namespace {

/// A window of 600 units onto 3000.
class ScrollViewTest : public CanvasTest {
protected:
    ScrollViewTest() {
        // With 3000 units of content in a window of 600, the offset ends at 2400.
        scroll.content = RectTransform::Create(scroll.Object(), "Content")
                             .Stretch({0, 1}, {1, 1}, {0, -3000}, {})
                             .SetPivot({0.5f, 1});
    }
    /// Lets go, and answers where the content comes to rest.
    float LetGo() {
        // Releasing at the last known position adds no movement of its own.
        Input::Current().SendPointer(PointerPhase::Up, Input::Current().PointerPosition());
        Wait(3000);
        EXPECT_FALSE(scroll.IsMoving());
        return scroll.Offset();
    }

    // Initialised before the constructor's body runs, which relies on it to attach the content.
    ScrollView& scroll = AddRect(*canvas, {}, {600, 600}).Object().Add<ScrollView>();
};

TEST_F(ScrollViewTest, GlidesOnAfterAFlickButNotAfterTheFingerHasRested) {
    Drag({}, {0, 200});
    Wait(300);
    // The rest of 300 ms uses up the speed, so the content stays where the finger left it.
    EXPECT_NEAR(LetGo(), 200, 0.1);
    Drag({}, {0, 200});
    // The second drag goes from 200 to 400, so more than 600 can only come from the glide.
    EXPECT_GT(LetGo(), 600);
}

TEST_F(ScrollViewTest, GivesALittleAtItsEndsAndSpringsBack) {
    Drag({}, {0, -300});
    // Past the end, 300 units of finger move the content by less than 200.
    EXPECT_LT(scroll.Offset(), -50);
    EXPECT_GT(scroll.Offset(), -200);
    EXPECT_NEAR(LetGo(), 0, 0.1);
    scroll.ScrollTo(2300);
    Drag({}, {0, 900});
    EXPECT_NEAR(LetGo(), 2400, 0.1);
}

TEST_F(ScrollViewTest, LeavesASidewaysDragAlone) {
    // More sideways than upwards, so the view ignores even the 100 units of height.
    Drag({}, {250, 100});
    EXPECT_EQ(LetGo(), 0);
}

TEST_F(ScrollViewTest, ScrollsAnItemIntoViewByTheShortestWay) {
    const RectTransform& item = AddRect(*scroll.content);
    // The item covers 1400 to 1600. From above, its lower edge is brought to the window's: 1600 -
    // 600 = 1000. At 1200 it is already in sight, and from below its upper edge decides.
    for (const auto& [from, to] : {std::pair{0.0f, 1000.0f}, {1200.0f, 1200.0f}, {9999.0f, 1400.0f}}) {
        scroll.ScrollTo(from);
        scroll.ScrollIntoView(item);
        EXPECT_NEAR(scroll.Offset(), to, 0.1);
    }
}

struct Rows : RowSource {
    SceneObject& GetObject(int /*index*/) override { return RectTransform::Create(Object(), "Row").Object(); }
    void ReturnObject(SceneObject& row) override {
        // Fails if the list returns a row that it does not hold, or the same one twice.
        EXPECT_EQ(std::erase_if(shown, [&](const auto& entry) { return entry.second == &row; }), 1u);
    }
    // Fails if an index is filled while another row already shows it.
    void ProvideData(SceneObject& row, int index) override { EXPECT_TRUE(shown.emplace(index, &row).second); }

    std::map<int, SceneObject*> shown;
};

TEST_F(ScrollViewTest, AListHoldsOnlyTheRowsInSightAndSurvivesGettingShorter) {
    auto& list = scroll.Object().Add<RecyclingList>();
    auto& rows = Make<Rows>();
    list.Reload(rows, 1000);
    scroll.ScrollTo(50050);
    EXPECT_LE(rows.shown.size(), 8u);
    // Rows are 100 high, so row 500 has its middle at 50050, right on the window's upper edge; row
    // 506 lies 600 lower, on the other edge.
    EXPECT_NEAR(rows.shown.at(500)->Position().y, 300, 0.1);
    EXPECT_NEAR(rows.shown.at(506)->Position().y, -300, 0.1);
    list.Reload(rows, 3);
    EXPECT_EQ(rows.shown.size(), 3u);
    // Three rows are shorter than the window, so the old offset no longer holds and the list is
    // back at its top.
    EXPECT_NEAR(rows.shown.at(0)->Position().y, 250, 0.1);
}

struct Page : CarouselCell {
    explicit Page(std::vector<int>& ids) : refreshed(ids) {}
    void Refresh(int id) override { refreshed.push_back(id); }

    std::vector<int>& refreshed;
};

using CarouselTest = CanvasTest;

TEST_F(CarouselTest, SnapsToTheNearestPageStopsAtItsEndsAndRefreshesWhatComesIntoSight) {
    std::vector<int> refreshed;
    auto& carousel = AddRect(*canvas, {}, {1000, 1000}).Object().Add<Carousel>();
    carousel.cellTemplate = {"Page", [&](SceneObject& page) {
                                 page.Add<RectTransform>().Stretch({0, 0}, {1, 1});
                                 page.Add<Page>(refreshed);
                             }};
    carousel.SetData({10, 11, 12});
    const auto swipe = [&](float distance) {
        Drag({}, {distance, 0});
        Point(PointerPhase::Up, {distance, 0});
        // Gives the page time to snap before the position is read.
        Wait(500);
        return carousel.Position();
    };
    EXPECT_EQ(swipe(400), 0);
    EXPECT_EQ(swipe(-400), 0);
    EXPECT_EQ(swipe(-600), 1);
    // Page 11 came into sight twice: in the swipe of 400, which fell short of half the width and
    // went back, and in that of 600. Page 10 never left before that, so it was refreshed once.
    EXPECT_THAT(refreshed, testing::ElementsAre(10, 11, 11));
    EXPECT_EQ(carousel.Object().GetAllInChildren<Page>().size(), 1u);
    carousel.SetEnabled(false);
    EXPECT_EQ(swipe(-600), 1);
}

}  // namespace
