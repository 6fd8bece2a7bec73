/*
 * Checks input and layout together: carrying stacks, dropping them, turning the field, and whether
 * anything on the screen covers what the player must reach. The layout tests launch the game anew
 * for each screen shape, since size and notch are set before the launch. Two systems of
 * coordinates meet here: the camera and the canvas count y from the bottom of the screen, the
 * pointer and the test driver from the top. The helpers before the fixture work in the first, the
 * pointer positions in the second.
 */
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/screen.h"
#include "engine/render/world_label.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/board/boosters/hexa_booster_button.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/input/field_rotation.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/flow/game_master.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/screens/support/look_at_camera_billboard.h"
#include "support/board_test.h"

namespace {

/// Phones as players hold them, from 3:4 to 9:21, and one on its side, in pixels.
constexpr std::array<Vec2Int, 9> PHONES{{{320, 568},
                                         {390, 844},
                                         {412, 915},
                                         {430, 932},
                                         {540, 960},
                                         {540, 1170},
                                         {600, 800},
                                         {768, 1024},
                                         {932, 430}}};

// Something drawn on the screen, with a name for failure messages.
struct Drawn {
    std::string what;
    /// Pixels from the bottom left.
    Rect pixels;
};

/// The boxes on the screen of the stacks on the board.
std::vector<Drawn> StacksOnScreen() {
    // The hexagon's corners are this far from its middle, and its sides half a tile's width.
    constexpr float CORNER = 0.88f;
    constexpr float SIDE = 0.77f;
    std::vector<Drawn> stacks;
    for (HexaBaseTile* cell : HexaMapLoader::GetListBases()) {
        const HexaStack* stack = cell->Stack();
        if (!stack) continue;
        const float height = static_cast<float>(stack->Tiles().size()) * HexaStack::TILE_HEIGHT;
        // Starts inside out, so that the first corner sets both ends and the later ones only widen
        // the box.
        Rect box{Vec2(1e9f), Vec2(-1e9f)};
        // All eight corners are projected, as under a camera that looks at an angle any of them
        // may be the outermost. The result may be a little larger than the stack, never smaller
        // than its box of corners.
        for (const float x : {-SIDE, SIDE}) {
            for (const float y : {0.0f, height}) {
                for (const float z : {-CORNER, CORNER}) {
                    const Vec2 point =
                        Camera::Main()->WorldToScreenPoint(cell->Object().Position() + Vec3(x, y, z));
                    box = {glm::min(box.min, point), glm::max(box.max, point)};
                }
            }
        }
        stacks.push_back(
            {fmt::format("the stack on ({}, {})", cell->GetCurrentState().CP.x, cell->GetCurrentState().CP.y),
             box});
    }
    return stacks;
}

/// What the level's interface draws over the world: every panel, picture and text that shows.
void CollectCovers(const SceneObject& object, float opacity, std::vector<Drawn>& covers) {
    // An inactive object, or one without a RectTransform, ends the walk for everything below it.
    const RectTransform* rect = object.IsActiveSelf() ? object.Get<RectTransform>() : nullptr;
    if (!rect) return;
    // Opacity multiplies on the way down: a group at 0.5 inside another at 0.5 leaves 0.25. It is
    // passed by value, so a faded branch does not affect its siblings, and a group at zero hides
    // its whole branch.
    if (rect->group) opacity *= rect->group->Alpha();
    if (opacity <= 0) return;
    // A graphic that is disabled or transparent itself is left out, but its children are still
    // visited, because they may show without it.
    if (const Graphic* graphic = rect->graphic.Get();
        graphic && graphic->IsEnabled() && graphic->Alpha() > 0) {
        const Canvas& canvas = *Canvas::Main();
        const Rect area = rect->WorldRect();
        // Turned from canvas units into pixels so that it can be compared with the boxes of the
        // stacks.
        covers.push_back({object.name, {canvas.CanvasToScreen(area.min), canvas.CanvasToScreen(area.max)}});
    }
    for (const SceneObject* child : object.Children()) CollectCovers(*child, opacity, covers);
}

// Two opposite corners are enough, since both rects are parallel to the axes.
bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

std::string Show(const Rect& rect) {
    return fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

class InputTest : public BoardTest {
protected:
    // Fills the tray, takes the stack in its first slot and holds it over the cell without letting
    // go; the caller decides how the drag ends. The tray has to be filled first, because
    // ReachSlot() has no value for an empty slot.
    void Carry(Vec2Int cell) {
        SetTray({"BB", "LL", "WW"});
        Press(BoardProbe::ReachSlot(0).value());
        Move(Board().At(cell).at);
    }
};

TEST_F(InputTest, ACarriedStackFollowsThePointerAndTurnsNothing) {
    Play(Hexagon());
    Carry({0, 0});
    const SceneObject& stack = Manager().tileMoveController->SelectedStack()->Object();
    const Vec2 before = Camera::Main()->WorldToScreenPoint(stack.Position());
    Move(Board().At({0, 0}).at + Vec2(70, -120));
    const Vec2 moved = Vec2(Camera::Main()->WorldToScreenPoint(stack.Position())) - before;
    // The pointer moved by -120, which is upwards when y counts from the top, and so by +120 in
    // the camera's coordinates.
    EXPECT_LT(glm::distance(moved, Vec2(70, 120)), 0.1f);
    EXPECT_EQ(Manager().tileMoveController->rotation->Angle(), 0);
}

TEST_F(InputTest, ARefusedOrInterruptedDropGlidesBack) {
    Play(Row({"RR", ""}));
    Carry({0, 0});
    Release();
    Settle();
    // A slot that can be reached again means that the stack is back in the tray. Here the drop was
    // refused because the cell is taken.
    EXPECT_TRUE(BoardProbe::ReachSlot(0));

    // This cell is free and a release would have been accepted, so only the pause sends the stack
    // back.
    Carry({1, 0});
    Pause();
    Resume();
    Settle();
    EXPECT_TRUE(BoardProbe::ReachSlot(0));
    EXPECT_EQ(Stacks(), (Strings{"RR", ""}));
}

TEST_F(InputTest, TheBoostersLeaveTheTrayFreeAndTheirPricesClearOfTheBannerAtEveryShape) {
    for (const Vec2Int size : SHAPES) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        LaunchOnAPhoneOfShape(size, 10);
        Click("Play");
        ASSERT_TRUE(State().HasControl("Banner"));
        // In world units y grows upwards, so the lower edge of each price must lie at or above
        // this.
        const float bannerTop =
            GameMaster::Instance()->Ads().bannerADS->Get<RectTransform>()->WorldRect().max.y;
        const auto boosters = Canvas::Main()->Object().GetAllInChildren<HexaBoosterButton>();
        ASSERT_EQ(boosters.size(), 3);
        for (const HexaBoosterButton* booster : boosters) {
            EXPECT_GE(booster->boosterPrice->Object().Get<RectTransform>()->WorldRect().min.y, bannerTop);
        }
        // In pixels on a screen 1170 high, scaled to the actual height below: a screen 585 high
        // gives 14.
        constexpr float HALF_A_STACK = 28;
        const auto controls = State().controls;
        const auto swap = std::ranges::find(controls, "Swap", &CanvasProbe::Control::name);
        ASSERT_NE(swap, controls.end());
        // The driver's y grows downwards, so the upper edge of the button lies below the lower
        // edge of the stack in the middle slot.
        EXPECT_GT(swap->rect.min.y, BoardProbe::ReachSlot(1).value().y + HALF_A_STACK * size.y / 1170);
        Kill();
    }
}

// The guide's words sit below the goals, and the board below them, also where a notch pushes the interface
// down.
TEST_F(InputTest, NoStackThatALevelStartsWithIsCoveredByTheInterfaceOrTheGuideAtAnyShape) {
    for (const Vec2Int size : PHONES) {
        for (const bool hasNotch : {false, true}) {
            // The first level has its guide, and the eighteenth all the boosters and a large board.
            for (const int level : {1, 18}) {
                SCOPED_TRACE(fmt::format("level {} at {}x{}{}", level, size.x, size.y,
                                         hasNotch ? " with a notch" : ""));
                // Size and notch must be set before the launch, and the stored progress of the
                // round before is cleared so that each round starts from the same state.
                screenSize = size;
                notch = hasNotch;
                store.entries.clear();
                if (level == 1) {
                    profile.reset();
                    Launch();
                } else {
                    LaunchAt(level);
                    while (!State().popups.empty()) Click("Close");
                    // The popups of the home screen are closed first, as they could otherwise take
                    // the click meant for the button.
                    Click("Play");
                }
                ASSERT_EQ(State().state, "RUNNING");
                if (level == 1)
                    ASSERT_THAT(State().labels, testing::Contains(testing::StartsWith("Drag a stack")));
                std::vector<Drawn> covers;
                // Only the interface of the level is collected, starting at full opacity.
                CollectCovers(*Canvas::Main()->Object().FindDescendant("MainGame"), 1, covers);
                const std::vector<Drawn> stacks = StacksOnScreen();
                // Without stacks the loops below would check nothing and pass.
                ASSERT_FALSE(stacks.empty());
                for (const Drawn& stack : stacks) {
                    for (const Drawn& cover : covers) {
                        // Every stack is compared with every cover, both in pixels from the bottom
                        // left; any shared area is a failure.
                        EXPECT_TRUE(stack.pixels.Intersection(cover.pixels).IsEmpty())
                            << stack.what << " is under " << cover.what;
                    }
                }
                Kill();
            }
        }
    }
}

// A phone on its side has its notch at one end, where the coin bar and the gear would otherwise go.
TEST_F(InputTest, EveryControlAndTextOfHomeAndOfALevelLiesInsideTheSafeAreaAtAnyShape) {
    for (const Vec2Int size : PHONES) {
        for (const bool hasNotch : {false, true}) {
            screenSize = size;
            notch = hasNotch;
            store.entries.clear();
            LaunchAt(18);
            while (!State().popups.empty()) Click("Close");
            // From the top left, as the driver gives its rects, and half a pixel wider for their rounding.
            const Rect safe = Screen::Current().SafeArea();
            // The upper left corner of the safe area, counted from the top. If the area reaches up
            // to 800 on a screen 844 high, its upper edge becomes 44.
            const Vec2 flipped = CanvasProbe::Flip({safe.min.x, safe.max.y});
            const Rect inside{flipped - 0.5f, flipped + safe.Size() + 0.5f};
            // The order matters: the first pass ends by starting the level that the second pass
            // looks at.
            for (const std::string_view screen : {"home", "the level"}) {
                SCOPED_TRACE(
                    fmt::format("{} at {}x{}{}", screen, size.x, size.y, hasNotch ? " with a notch" : ""));
                const auto sight = State();
                ASSERT_FALSE(sight.controls.empty());
                for (const CanvasProbe::Control& control : sight.controls) {
                    EXPECT_TRUE(Holds(inside, control.rect))
                        << "the control " << control.name << " at " << Show(control.rect);
                }
                for (const CanvasProbe::Text& text : sight.texts) {
                    // A text without any extent has no place on the screen that could be wrong.
                    if (!text.rect.IsEmpty())
                        EXPECT_TRUE(Holds(inside, text.rect))
                            << "the text " << text.text << " at " << Show(text.rect);
                }
                if (screen == "home") {
                    Click("Play");
                    ASSERT_EQ(State().state, "RUNNING");
                }
            }
            Kill();
        }
    }
}

TEST_F(InputTest, AStackShowsItsCountAfterHalfASecondOfHoveringBesideIt) {
    // Three of the same colour lie on top of the G, so the label is to show 3 and not 4.
    Play(Row({"GRRR", ""}));
    HexaBaseTile::showTopTileCount() = true;
    const WorldLabel& label = *HexaMapLoader::GetBaseTile({0, 0})->tilePos;
    // The stack is held over the neighbouring cell, not over the one whose label is read.
    Carry({1, 0});
    Wait(300);
    EXPECT_EQ(label.Text(), "");
    // 600 milliseconds in all, past the half second that the first wait fell short of.
    Wait(300);
    EXPECT_EQ(label.Text(), "3");
    Release();
    EXPECT_EQ(label.Text(), "");
}

TEST_F(InputTest, ADragTurnsTheFieldWhichSnapsToTheNearestSixthAndStillTakesDrops) {
    // The turning point between two sixths lies between 290 and 310 pixels: the shorter drag falls
    // back to 0, the longer goes on to 60. The same distance to the left gives -60, which is kept
    // as 300.
    for (const auto& [pixels, angle] : {std::pair{290, 0}, {310, 60}, {-310, 300}}) {
        Play(Hexagon());
        // Starts half the distance to one side, so that the drag passes over the cell at its
        // middle: for 310 it runs from 155 pixels left of it to 155 right.
        const Vec2 start = Board().At({0, -2}).at - Vec2(pixels / 2, 0);
        Press(start);
        Move(start);
        Move(start + Vec2(pixels, 0));
        Release();
        // True while the field is still gliding to its final angle, and false once that has
        // settled.
        EXPECT_TRUE(LookAtCameraBillboard::shouldCheckAngle());
        Settle();
        EXPECT_FALSE(LookAtCameraBillboard::shouldCheckAngle());
        EXPECT_NEAR(Manager().tileMoveController->rotation->Angle(), angle, 0.01f);
        // The cell is looked up after the turn, so the drop aims at where it is now, and must land
        // in that same cell.
        PutAndSettle("RR", {2, 0});
        EXPECT_EQ(Board().At({2, 0}).TS, "RR");
    }
    // The last round was the drag to the left. With y counted from the top, the cell now lies
    // lower on the screen than the middle one.
    EXPECT_GT(Board().At({2, 0}).at.y, Board().At({0, 0}).at.y) << "it has turned with the finger";
}

}  // namespace
