/*
 * Builds the board from a level file and stores it back into the profile. A build clears the old
 * board, waits a frame, reads the file or falls back to the grid's painted cells, lays a matching
 * saved board's cells over it, and then creates and links the cell objects. The cells live in the
 * run's BoardRegistry, which the static queries read, while the level as built stays in the
 * loader. Saving goes the other way and needs that stored level for its goals and difficulty.
 */
#include "game/board/level/hexa_map_loader.h"

#include <algorithm>
#include <utility>

#include "engine/animation/tweens.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/scene/hex_grid.h"
#include "engine/storage/data_folder.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/chain/merge_chain.h"
#include "game/board/level/board_registry.h"
#include "game/board/level/landed_board.h"
#include "game/board/level/level_defects.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/board/stacks/object_pool.h"
#include "game/flow/game_master.h"

int HexaMapLoader::CalculateLevel() {
    const GameMaster* master = GameMaster::Instance();
    return master ? master->LevelFileNumber(master->CurrentLevel(), master->LoopLevel()) : 1;
}

Task<> HexaMapLoader::SpawnTileBases() {
    CleanTiles();
    BoardRegistry& board = PerRun<BoardRegistry>();
    // Read after CleanTiles, so that the build's own increment does not count. If this build holds
    // 5 and another starts during the wait, the counter becomes 6 and this one stops, leaving the
    // board to the later build.
    const int generation = board.generation;
    co_await NextFrame();
    if (board.generation != generation) co_return;

    board.grid = Object().Get<HexGrid>();
    // Kept for the whole life of the board, because LevelNumb is worked out anew on each call and
    // may have moved on by the time the board is saved.
    _builtLevelNumb = LevelNumb();
    const std::optional<HexaLevelData> file = ReadLevel();
    HexaLevelData level = file ? *file : PaintedLevel();
    // Measured before the saved cells replace the file's, so a restored board gets the same height
    // as a fresh one.
    CalculateHighestHeight(level);
    const LevelDataProgress* saved = FindSavedBoard();
    _isRestored = saved != nullptr;
    // Only the cells come from the save. Its maxScore, maxWood and maxIce are scores reached and
    // must not take the place of the goals.
    if (saved) level.mapData = saved->mapData;

    for (const HexaBaseData& record : level.mapData) {
        HexaBaseTile& cell = CreateCell(record);
        if (saved) {
            cell.Reload(record);
        } else if (file) {
            cell.Init(record);
        } else {
            cell.InitByMapper(record);
        }
    }
    SetValuesUsingData(std::move(level));
    // Linking needs a second pass: GetAdjancedTiles finds only registered cells, so a cell linked
    // while the board was being created would lack its later neighbours.
    for (const auto& cell : board.cells) {
        const Cells neighbours = GetAdjancedTiles(cell->data.CP);
        cell->adjancedTiles.assign(neighbours.begin(), neighbours.end());
    }
    MergeChain::InteruptCheckChainNext();
}

void HexaMapLoader::SetValuesUsingData(HexaLevelData level) {
    Object().SetLocalPosition({level.fieldOffset, 0});
    _currentLevelData = std::move(level);
}

// Each failure, from a missing file to an unplayable goal, is thrown to the one handler below,
// which logs it and returns nothing. Of several goal defects only the first is logged.
std::optional<HexaLevelData> HexaMapLoader::ReadLevel() const {
    const std::string file = fmt::format("Level{}.dat", _builtLevelNumb);
    try {
        const std::optional<std::string> text = Use<DataFolder>().Read(file);
        if (!text || text->empty()) throw std::runtime_error("it is missing or empty");
        auto level = ParseJson(*text).get<HexaLevelData>();
        if (const auto defect = FindDefect(level, LEVEL_FILE_GROUPS)) throw std::runtime_error(*defect);
        if (const auto defects = FindGoalDefects(level); !defects.empty())
            throw std::runtime_error(defects[0]);
        return level;
    } catch (const std::exception& error) {
        Log::Error("{} cannot be played: {}", file, error.what());
        return std::nullopt;
    }
}

HexaLevelData HexaMapLoader::PaintedLevel() const {
    HexaLevelData level{.maxScore = paintedBoardGoal};
    for (const Vec2Int coordinate : Object().Get<HexGrid>()->PaintedCells())
        level.mapData.push_back({coordinate});
    return level;
}

void HexaMapLoader::CalculateHighestHeight(const HexaLevelData& level) {
    // With a tile goal of 50, a wood goal of 3 and a tallest stack of 8, the height is 2 * 0.5
    // plus 8 tile heights. Wood and ice without a tile goal count as one kind.
    const bool hasTwoKindsOfGoal = level.maxScore > 0 && (level.maxWood > 0 || level.maxIce > 0);
    size_t tallest = 0;
    for (const HexaBaseData& record : level.mapData) tallest = std::max(tallest, record.TS.size());
    PerRun<BoardRegistry>().highestHeight =
        (hasTwoKindsOfGoal ? 2 : 1) * EXTRA_TOP_VALUE + static_cast<float>(tallest) * HexaStack::TILE_HEIGHT;
}

// The result points into the profile, so it must not be used after the profile's progress is
// replaced. A save of another level is ignored but kept, while a defective one is removed.
const LevelDataProgress* HexaMapLoader::FindSavedBoard() const {
    GameMaster* master = GameMaster::Instance();
    if (!master) return nullptr;
    UserProfile& profile = master->GetUserProfile();
    const std::optional<LevelDataProgress>& saved = profile.CurrentLevelProgress();
    if (!saved || saved->levelNumb != _builtLevelNumb) return nullptr;
    const auto defect = FindDefect(*saved, SAVED_BOARD_GROUPS);
    if (!defect) return &*saved;
    Log::Error("The saved board is dropped: {}", *defect);
    profile.SetCurrentLevelProgress(std::nullopt);
    return nullptr;
}

HexaBaseTile& HexaMapLoader::CreateCell(const HexaBaseData& record) {
    BoardRegistry& board = PerRun<BoardRegistry>();
    // The kind is used as an index without a check here; FindDefect has already limited it to the
    // five known kinds for files and saves.
    SceneObject& object = Instantiate(hexaBasePrefs[static_cast<size_t>(record.TP)], &Object());
    object.SetLocalPosition({board.grid->CellToLocal(record.CP), 0});
    // The grid lies in its own XY plane; a cell stands upright on it.
    object.SetLocalRotation(AngleAxis(-90, VEC3_RIGHT));
    return *board.cells.emplace_back(object.Get<HexaBaseTile>());
}

// Free cells are in both lists, so the movable ones outnumber them as soon as one cell holds a
// stack that can move. The cells then keep their size, and onDone is not called.
void HexaMapLoader::EaseIn(Action onDone) {
    constexpr float SECONDS = 0.3f;
    constexpr float DELAY_PER_UNIT = 0.05f;
    const Cells cells = GetListBases();
    // Tiles cannot hop between cells of different sizes.
    if (cells.empty() || GetMovableBases().size() > GetEmptyBaseTiles().size()) return;
    const TweenHandle sequence = TweenHandle::Sequence(cells.front()).OnComplete(std::move(onDone));
    for (const HexaBaseTile* cell : cells) {
        SceneObject& object = cell->Object();
        // A cell 2 units out starts after 0.1 s; from 6 units on the delay stays at 0.3 s, so the
        // last cell is done by 0.6 s.
        const float delay = std::min(glm::length(object.Position()) * DELAY_PER_UNIT, SECONDS);
        object.SetLocalScale(Vec3(0));
        sequence.Join(Tweens::Scale(object, 1, SECONDS).SetEase(Ease::OutBack).SetDelay(delay));
    }
}

void HexaMapLoader::CleanTiles() {
    BoardRegistry& board = PerRun<BoardRegistry>();
    ++board.generation;
    MergeChain::Reset();
    // The registry is emptied before the first cell is destroyed, so a query made in the middle of
    // this finds no half-destroyed board.
    for (const auto& cell : std::exchange(board.cells, {})) {
        if (cell) cell->Object().DestroyImmediate();
    }
    if (ObjectPool* pool = ObjectPool::Instance()) pool->RecallTiles();
}

void HexaMapLoader::SaveCurrentFieldState(int tileScore, int woodScore, int iceScore) const {
    GameMaster* master = GameMaster::Instance();
    // Cells exist only after a build has also filled _currentLevelData, so this check covers the
    // dereferences below. While the board is empty, an earlier save stays as it is.
    if (!master || GetListBases().empty()) return;
    LevelDataProgress progress;
    progress.maxScore = tileScore;
    progress.maxWood = woodScore;
    progress.maxIce = iceScore;
    progress.fieldOffset = Object().LocalPosition();
    progress.difficulty = _currentLevelData->difficulty;
    progress.levelNumb = _builtLevelNumb;
    RecordLandedBoard(progress, *_currentLevelData);
    master->GetUserProfile().SetCurrentLevelProgress(std::move(progress));
}
