/*
 * Checks the harness through which tests and the headless host play the game: finding and tapping
 * controls, waiting until the game is at rest, and repeating a run from a seed. The first tests
 * use the fixture's harness with controls of their own laid over the game, and the last builds a
 * fresh harness for each run.
 */
#include "hosts/headless/harness.h"

#include <nlohmann/json.hpp>

#include "engine/core/activity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class HarnessTest : public GameTest {
protected:
    /// A button that notes its taps as `id`.
    void AddButton(SceneObject& parent, const std::string& name, float y, int id) {
        // The anchor is the middle of the parent's upper edge and y counts downwards from it, so a
        // larger y lies further down the list.
        RectTransform& rect = RectTransform::Create(parent, name).Place({0.5f, 1}, {0, -y}, {200, 200});
        auto& button = rect.Object().Add<Button>();
        button.Listen(button.onClick, [this, id] { taps.push_back(id); });
    }

    std::vector<int> taps;
};

TEST_F(HarnessTest, ATapFindsTheTopmostControlScrollsToItAndRefusesACoveredOne) {
    Launch();
    SceneObject& layer = RectTransform::Create(Canvas::Main()->Object(), "Layer").Object();
    RectTransform& content = RectTransform::Create(layer, "Content");
    // The content is as wide as the layer and hangs 9000 down from its upper edge, so the button
    // at 8000 is out of view until it is scrolled to.
    content.Stretch({0, 1}, {1, 1}, {0, -9000}, {0, 0}).SetPivot({0.5f, 1});
    layer.Add<ScrollView>().content = content;
    AddButton(content.Object(), "Twin", 200, 1);
    AddButton(content.Object(), "Twin", 500, 2);
    AddButton(content.Object(), "Far", 8000, 3);

    EXPECT_FALSE(State().HasControl("Far"));
    Click("Twin");
    Click("Far");
    // Of the two visible twins the later sibling, drawn on top, takes the tap, hence 2 and not 1.
    EXPECT_THAT(taps, ElementsAre(2, 3));
    EXPECT_TRUE(State().HasControl("Far"));

    // The veil is created last and so lies over the layer. It takes the pointer, and the tap has
    // to fail by naming it instead of reaching the button.
    RectTransform::Create(Canvas::Main()->Object(), "Veil").raycastTarget = true;
    EXPECT_THAT([&] { Tap("Far"); }, ThrowsMessage<DriveError>(HasSubstr("covered by Veil")));
}

TEST_F(HarnessTest, SettlingGivesUpAfterAMinute) {
    Launch();
    // While this object lives the game counts as busy, so Settle can end only by its limit of 60
    // seconds on the harness clock.
    const Activity endless;
    const double start = clock.real;
    EXPECT_THROW(Settle(), DriveError);
    EXPECT_NEAR(clock.real - start, 60, 1e-6);
}

TEST(Harness, TheSeedDecidesTheRun) {
    const auto play = [](uint64_t seed) {
        Harness harness;
        harness.seed = seed;
        harness.Start();
        harness.Settle();
        for (int slot = 0; slot < 3; ++slot) {
            // The board is read anew for each slot, because the drop before has changed it. The
            // search relies on a free cell being left.
            const BoardProbe::Board board = *harness.State().board;
            const auto isFree = [](const BoardProbe::Cell& cell) { return cell.TS.empty(); };
            harness.Drop(slot, std::find_if(board.cells.begin(), board.cells.end(), isFree)->CP);
            harness.Settle();
        }
        // The whole state is compared as JSON, so a difference in any reported part would show.
        return nlohmann::json(harness.State());
    };
    EXPECT_EQ(play(1), play(1));
    EXPECT_NE(play(1), play(2));
}

}  // namespace
