/*
 * Keeps a running total of the tiles that the level has been given, and compares it with the score
 * plus the tiles lying on the board. Clearing moves tiles from the board to the score and leaves
 * that sum alone, so only drops and the hammer change the total. The subscriptions made at the
 * start keep it up to date between the counts, which are made every few frames of play and when
 * the game is left.
 */
#include "soak/audits/tile_audit.h"

#include "game/board/boosters/booster_modes.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/level/landed_board.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/flow/game_master.h"
#include "soak/audits/stored_profile.h"

namespace {

/// A miscount stays, so a count now and then finds it, at a fraction of the cost.
constexpr int FRAMES_PER_COUNT = 17;

// The board's maxScore holds the score reached so far here, not the goal: a score of 10 and stacks
// of 6 and 4 make 20 tiles.
int CountTiles(const LevelDataProgress& board) {
    int tiles = board.maxScore;
    for (const HexaBaseData& cell : board.mapData) tiles += static_cast<int>(cell.TS.size());
    return tiles;
}

// Null also while the level takes no input, and the callers then skip their check.
const HexaGameManager* LevelInPlay() {
    const HexaGameManager* manager = HexaGameManager::Instance();
    return manager && manager->TakesInput() ? manager : nullptr;
}

LevelDataProgress LandedBoard(const HexaGameManager& manager) {
    LevelDataProgress board;
    board.maxScore = manager.TileScore();
    RecordLandedBoard(board, *manager.LevelData());
    return board;
}

}  // namespace

void TileAudit::OnStarted() {
    _firstCell = nullptr;
    _drops = HexaTileMoveController::onDropStack().Subscribe([this](HexaStack* stack) {
        // A swap moves a stack that is on the board already, and counting its drop would add the
        // tiles twice.
        if (!HexaGameManager::Instance()->tileMoveController->boosters->IsSwapping())
            _tiles += static_cast<int>(stack->Tiles().size());
    });
    _boosters = HexaTileMoveController::onBoosterFinished().Subscribe([this](Cellvane::BoosterType kind) {
        if (kind != Cellvane::BoosterType::HAMMER) return;
        const auto* cell = HexaTileMoveController::ObjectUnderPointer()->GetInParent<HexaBaseTile>();
        // The hammer's tiles go without scoring, so they leave the total, and are counted while
        // the stack still holds them.
        if (cell->HasTileStack() && cell->Stack()->IsDoomed())
            _tiles -= static_cast<int>(cell->Stack()->Tiles().size());
    });
}

void TileAudit::OnFrame() {
    const HexaGameManager* manager = LevelInPlay();
    if (!manager) return;
    if (!_firstCell) {
        _firstCell = HexaMapLoader::GetListBases().at(0);
        const auto& saved = GameMaster::Instance()->GetUserProfile().CurrentLevelProgress();
        // A restored level is measured against its saved record rather than the board, so that
        // tiles lost in restoring show up as a mismatch.
        _tiles = CountTiles(manager->mapLoader->IsRestored() ? saved.value() : LandedBoard(*manager));
    }
    if (++_frames % FRAMES_PER_COUNT == 0) Expect(LandedBoard(*manager), "the board");
}

void TileAudit::OnLeft() {
    // The first level starts over after a retry, and is not kept.
    if (!LevelInPlay() || !_firstCell || GameMaster::Instance()->CurrentLevel() == 0) return;
    const std::optional<LevelDataProgress> saved = StoredProfile(_game.Storage()).savedLevelProgress;
    if (!saved) throw DriveError("the board has not been saved");
    Expect(*saved, "the saved board");
}

void TileAudit::Expect(const LevelDataProgress& board, const char* where) const {
    const int tiles = CountTiles(board);
    // The score stops at its goal, and tiles that are cleared after that are counted nowhere.
    const bool isFull = board.maxScore >= HexaGameManager::Instance()->LevelData()->maxScore;
    // With a goal of 100, clearing 10 tiles at a score of 95 adds only 5, and the count falls 5
    // short of the total. Once the goal is reached a lower count therefore passes, but a higher
    // one still fails.
    if (isFull ? tiles > _tiles : tiles != _tiles)
        throw DriveError("{} accounts for {} tiles, not {}", where, tiles, _tiles);
}
