/*
 * Plays and measures the levels in the source tree's data folder: the first by following the
 * guide, and all hundred for flaws, duplicates, their recorded seeds and their fit on the screen.
 * The checks that play run in a headless Harness, whose seed or screen size is set before
 * OpenLevel. The helpers read the cells of the run in progress, so they need a level that is open
 * and settled.
 */
#include <cmath>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/input/field_rotation.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/stacks/hexa_stack.h"
#include "levels/edit/level_drawing.h"
#include "levels/edit/level_flaws.h"
#include "levels/edit/level_folder.h"
#include "levels/edit/level_shape.h"
#include "levels/play/autoplay.h"
#include "levels/report/attempts.h"
#include "levels/report/winning_seeds.h"
#include "support/source_tree.h"

namespace {

/// The pixels that the cells and their stacks take up.
Rect BoardOnScreen() {
    // Starts inside out, so that the first corner sets both ends.
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (HexaBaseTile* cell : HexaMapLoader::GetListBases()) {
        const float height = HexaStack::TILE_HEIGHT * cell->GetCurrentState().TS.size();
        // Two opposite corners of the block around the cell, which grows by TILE_HEIGHT for each
        // tile on it.
        for (const Vec3 corner :
             {Vec3(-CELL_RADIUS, 0, -CELL_RADIUS), Vec3(CELL_RADIUS, height, CELL_RADIUS)}) {
            const Vec2 pixel =
                CanvasProbe::Flip(Camera::Main()->WorldToScreenPoint(cell->Object().Position() + corner));
            box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
        }
    }
    return box;
}

/// Drops as the guide's arrow points: the first stack that merges, on the first cell where it does.
void FollowGuide(Harness& game) {
    const BoardProbe::Board board = game.State().board.value();
    for (int slot = 0; slot < std::ssize(board.tray); ++slot) {
        if (board.tray[slot].empty()) continue;
        // The last letter is the top tile. Its place in TILE_LETTERS is cast to the colour, so the
        // letters must keep the order of the enum.
        const auto color =
            static_cast<HexaTileColor>(std::string_view(TILE_LETTERS).find(board.tray[slot].back()));
        for (HexaBaseTile* cell : HexaMapLoader::GetListBases()) {
            if (!cell->CanDropAndMatchWith(color)) continue;
            game.Drop(slot, cell->GetCurrentState().CP);
            // Stops after one drop, because the tray read above no longer holds.
            return game.Settle();
        }
    }
    // No stack merges anywhere, so the automatic player makes the drop and the game still moves
    // on.
    PlayOneDrop(game);
}

}  // namespace

TEST(ShippedLevels, TheFirstIsWonWithinAMinuteByFollowingTheGuide) {
    // Game time, not real time. At 1.5 seconds a drop, 40 drops alone would use up the minute.
    constexpr int MILLISECONDS_TO_DRAG = 1500;
    for (int seed = 1; seed <= 20; ++seed) {
        Harness game;
        game.seed = seed;
        OpenLevel(game, 1);
        while (game.State().state == "RUNNING") {
            game.Wait(MILLISECONDS_TO_DRAG);
            FollowGuide(game);
        }
        EXPECT_TRUE(HasPassed(game, 1)) << "seed " << seed;
        EXPECT_LT(game.clock.real, 60) << "seed " << seed;
    }
}

TEST(ShippedLevels, AreFlawlessAndAllDifferent) {
    const LevelFolder folder(SourceTree() / "data");
    ASSERT_EQ(folder.Count(), 100);

    std::set<std::string> boards;
    for (int number = 1; number <= folder.Count(); ++number) {
        const HexaLevelData level = folder.Read(number);
        EXPECT_THAT(FindFlaws(level), testing::IsEmpty()) << "level " << number;
        // Only the cells are drawn, so two levels that differ just in their goals count as the
        // same board.
        EXPECT_TRUE(boards.insert(Draw({level.mapData})).second) << "level " << number;
    }
}

/// Ten levels each, so that they can run side by side.
class ShippedLevelsFrom : public testing::TestWithParam<int> {};

TEST_P(ShippedLevelsFrom, AreWonOnTheirRecordedSeeds) {
    const LevelFolder folder(SourceTree() / "data");
    const WinningSeeds seeds = ReadWinningSeeds(SourceTree());
    for (int level = GetParam(); level < GetParam() + 10; ++level) {
        EXPECT_TRUE(PlayAttempt(folder, {level, seeds.at(level)}).won)
            << "level " << level << ": if the change is meant, run `cellvane-levels record`";
    }
}

TEST_P(ShippedLevelsFrom, StayOnTheScreenAndOffTheTrayWhenTurned) {
    for (int level = GetParam(); level < GetParam() + 10; ++level) {
        for (const Vec2Int size : {Vec2Int(540, 1260), Vec2Int(768, 1024)}) {
            Harness game;
            game.screenSize = size;
            OpenLevel(game, level);
            // Six turns of 60 degrees, the last one back to the start.
            for (int angle = 60; angle <= 360; angle += 60) {
                World::Current().Find<FieldRotation>()->RotateFieldToAngle(angle);
                game.Settle();
                const Rect box = BoardOnScreen();
                const std::vector<Vec2> slots = BoardProbe::Look()->trayAt;
                // Half the distance between two slots stands for half a slot's height. Slots 200
                // pixels apart at y 1000 put the top at 900, as y grows downwards.
                const float trayTop = slots[0].y - (slots[1].x - slots[0].x) / 2;
                EXPECT_TRUE(box.min.x >= 0 && box.max.x <= size.x && box.min.y >= 0 && box.max.y <= trayTop)
                    << fmt::format("level {} at {} degrees on {}x{}", level, angle, size.x, size.y);
            }
        }
    }
}

// Range leaves out its end, so the parameters are 1, 11 and so on to 91, and ten levels from each
// cover 1 to 100.
INSTANTIATE_TEST_SUITE_P(Level, ShippedLevelsFrom, testing::Range(1, 101, 10),
                         testing::PrintToStringParamName());
