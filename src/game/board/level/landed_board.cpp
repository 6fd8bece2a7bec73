#include "game/board/level/landed_board.h"

#include <algorithm>

#include "game/board/cells/hexa_base_tile.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/board/stacks/object_pool.h"

namespace {

void Gain(int& score, int amount, int goal) {
    score += std::min(amount, goal - score);
}

int HitsUnderWay(const HexaBaseTile& lock) {
    int hits = lock.blowsUnderWay;
    for (const auto& neighbour : lock.adjancedTiles) hits += neighbour->clearsUnderWay;
    return hits;
}

}  // namespace

void RecordLandedBoard(LevelDataProgress& progress, const HexaLevelData& goals) {
    if (const ObjectPool* pool = ObjectPool::Instance())
        Gain(progress.maxScore, pool->TilesInFlight(), goals.maxScore);

    for (HexaBaseTile* cell : HexaMapLoader::GetListBases()) {
        HexaBaseData& record = progress.mapData.emplace_back(cell->GetCurrentState());
        if (cell->HasTileStack() && cell->Stack()->IsDoomed()) record.TS.clear();
        if (record.TP == HexaBaseType::SCORE && progress.maxScore >= record.C)
            record.TP = HexaBaseType::NORMAL;
        if (record.TP != HexaBaseType::WOOD && record.TP != HexaBaseType::ICE) continue;

        record.C = std::max(record.C - HitsUnderWay(*cell), 0);
        if (record.C > 0) continue;
        if (record.TP == HexaBaseType::WOOD) Gain(progress.maxWood, 1, goals.maxWood);
        if (record.TP == HexaBaseType::ICE) Gain(progress.maxIce, 1, goals.maxIce);
        record.TP = HexaBaseType::NORMAL;
    }
}
