/*
 * Works out the scores and cells that a save should hold, as if each pending effect had already
 * happened.
 */
#include "game/board/level/landed_board.h"

#include <algorithm>
#include <optional>

#include "game/board/cells/hexa_base_tile.h"
#include "game/board/chain/under_way.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/stacks/hexa_stack.h"

namespace {

// The result is the smaller of score + amount and goal: 58 with 5 more towards 60 becomes 60.
void Gain(int& score, int amount, int goal) {
    score += std::min(amount, goal - score);
}

/// The counter of `goal` among a level's goals, or a save's scores.
template <class Level>
auto& Counter(Level& level, HexaBaseType goal) {
    switch (goal) {
        case HexaBaseType::WOOD: return level.maxWood;
        case HexaBaseType::ICE: return level.maxIce;
        default: return level.maxScore;
    }
}

}  // namespace

void RecordLandedBoard(LevelDataProgress& progress, const HexaLevelData& goals) {
    // Flights are scored before the cells are visited, because LandedState is given the tile
    // score.
    Gain(progress.maxScore, UnderWay::Count(UnderWay::Kind::Flight), goals.maxScore);

    for (HexaBaseTile* cell : HexaMapLoader::GetListBases()) {
        const bool isClosed = !cell->IsActive();
        HexaBaseData& record = progress.mapData.emplace_back(cell->LandedState(progress.maxScore));
        if (cell->HasTileStack() && cell->Stack()->IsDoomed()) record.TS.clear();
        const std::optional<HexaBaseType> goal = cell->Goal();
        // A cell that is closed now but recorded as NORMAL will have opened by then, so it adds
        // one to its goal's counter.
        if (isClosed && record.TP == HexaBaseType::NORMAL && goal)
            Gain(Counter(progress, *goal), 1, Counter(goals, *goal));
    }
}
