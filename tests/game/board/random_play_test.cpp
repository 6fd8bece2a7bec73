/*
 * Plays random games and keeps a ledger of tiles in _tiles: a drop from the tray adds to it, a
 * hammered stack takes away. In each frame the tiles on the saved board plus its score must equal
 * the ledger. Every tenth turn the board is left to settle and is checked more closely; every 130
 * turns the game is restarted, and the ledger carries on.
 */
#include "engine/core/random.h"
#include "game/board/boosters/booster_modes.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/chain/merge_chain.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/board/tray/hexa_stack_randomizer.h"
#include "support/board_test.h"

namespace {

/// A hasty player who seldom lets the board come to rest. Every frame is audited through a save, which counts
/// the tiles in flight as scored and the doomed stacks as gone.
class RandomPlayTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    // A clear only moves tiles from the first part of the sum to the second: ten tiles leave the
    // stacks and the score rises by ten.
    static int CountTiles(const LevelDataProgress& board) {
        size_t tiles = 0;
        for (const HexaBaseData& cell : board.mapData) tiles += cell.TS.size();
        return static_cast<int>(tiles) + board.maxScore;
    }

    void Begin() {
        Cells cells = Hexagon();
        // The three locks hold no tiles, four tiles and two tiles; their six are the opening value
        // of _tiles.
        cells[1] = {cells[1].CP, "", HexaBaseType::WOOD, 4};
        cells[9] = {cells[9].CP, "RRBB", HexaBaseType::ICE, 3};
        cells[17] = {cells[17].CP, "GG", HexaBaseType::SCORE, 25};
        // Set before Play, so that the game itself starts from the seed of this run.
        seed = GetParam();
        // The tile goal must stay out of reach: a score that stops at its goal would break the
        // sum.
        Play(cells, {FAR_GOAL[0], 1, 1});
        // More than the 400 turns can use up.
        for (int kind = 0; kind < 3; ++kind) Profile().GetBoosterData(kind).amount = 1000;
        Listen();
    }

    // Must be called again after each restart; the new subscriptions replace the old ones.
    void Listen() {
        _onBooster =
            HexaTileMoveController::onBoosterFinished().Subscribe([this](Cellvane::BoosterType kind) {
                // The event names only the booster, not the cell, so the stack that was hit is
                // found by its doomed mark.
                for (const HexaBaseTile* cell : HexaMapLoader::GetListBases()) {
                    if (kind == Cellvane::BoosterType::HAMMER && cell->HasTileStack() &&
                        cell->Stack()->IsDoomed())
                        _tiles -= static_cast<int>(cell->Stack()->Tiles().size());
                }
            });
        _onDrop = HexaTileMoveController::onDropStack().Subscribe([this](HexaStack* stack) {
            // A swap also ends in a drop, but its stack was on the board already and must not be
            // counted twice.
            if (!Manager().tileMoveController->boosters->IsSwapping())
                _tiles += static_cast<int>(stack->Tiles().size());
        });
    }

    void Act() {
        const BoardProbe::Board board = Board();
        const auto anyCell = [&] {
            return board.cells[_random.Range(0, static_cast<int>(board.cells.size()))].CP;
        };
        // Of twenty choices, two are the hammer, four a swap, one a refresh and thirteen a drop.
        // Cells are picked blindly, so an act may come to nothing; the ledger follows the events,
        // not the attempts.
        const int choice = _random.Range(0, 20);
        // The loss would end the game, so a filling board gets the hammer.
        if (choice < 2 || HexaMapLoader::GetEmptyBaseTiles().size() < 3) return Hammer(anyCell());
        if (choice < 6) return Swap(anyCell(), anyCell());
        if (choice < 7) return Manager().OnRefreshBoosterUsed();
        // Without this, a booster still armed would take the drag for itself.
        Manager().tileMoveController->boosters->Disarm();
        const int slot = _random.Range(0, 3);
        if (!board.tray[slot].empty()) Drop(slot, anyCell());
    }

    void ExpectRest() {
        const LevelDataProgress saved = SaveNow();
        // Only at rest must the shown score equal the saved one, since a save counts tiles before
        // they land.
        EXPECT_EQ(Board().score, (Counts{saved.maxScore, saved.maxWood, saved.maxIce}));
        EXPECT_EQ(CountTiles(saved), _tiles);
        EXPECT_FALSE(MergeChain::IsMoving() || HexaMapLoader::IsAnythingUnderWay());
        EXPECT_FALSE(HexaStackRandomizer::Instance()->IsEmpty());
        for (const HexaBaseTile* cell : HexaMapLoader::GetListBases()) {
            EXPECT_FALSE(cell->CanMoveStack());
            if (!cell->HasTileStack()) continue;
            // The lowest tile lies at the position of the cell and each further one a tile height
            // above, so a tile left askew by a broken-off flight is noticed.
            Vec3 place = cell->Object().Position();
            for (const auto& tile : cell->Stack()->Tiles()) {
                EXPECT_LT(glm::distance(tile->Object().Position(), place), 0.01f) << cell->Object().name;
                place.y += HexaStack::TILE_HEIGHT;
            }
        }
    }

    Random _random{static_cast<uint64_t>(GetParam())};
    int _tiles = 6;
    Subscription _onBooster, _onDrop;
};

TEST_P(RandomPlayTest, TilesAreNeitherMadeNorLostAndTheBoardComesToRest) {
    Begin();
    int actsInMidChain = 0;
    for (int turn = 1; turn <= 400 && !HasFailure(); ++turn) {
        // Adds one when the chain is still moving as the next act begins.
        actsInMidChain += MergeChain::IsMoving();
        Act();
        // Range gives 0 to 29 and the loop includes zero, so 1 to 30 frames pass, each audited
        // before it runs.
        for (int frames = _random.Range(0, 30); frames >= 0; --frames) {
            ASSERT_EQ(CountTiles(SaveNow()), _tiles) << "turn " << turn;
            Frames();
        }
        // 130 is a multiple of ten, so the settling and the closer checks follow right after each
        // restart.
        if (turn % 130 == 0) {
            Restart();
            Listen();
        }
        if (turn % 10 != 0) continue;
        Settle();
        ExpectRest();
    }
    // Proves that the player was hasty enough to interrupt chains.
    EXPECT_GT(actsInMidChain, 20);
    EXPECT_GT(Board().score[0], 50);
}

// The end is left out: seeds 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(1, 9));

}  // namespace
