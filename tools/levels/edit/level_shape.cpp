/*
 * Works out cell positions, and from them the centre, offset and reach of a board.
 */
#include "levels/edit/level_shape.h"

#include <algorithm>

// Cell (1, 1) lies in a shifted row, at (1.5 * 1.92, 1.66) = (2.88, 1.66).
Vec2 CellPosition(Vec2Int cell) {
    return (Vec2(cell) + Vec2(cell.y & 1 ? 0.5f : 0.0f, 0)) * CELL_SPACING;
}

Vec2 BoundsCenter(const HexaLevelData& level) {
    if (level.mapData.empty()) return Vec2(0);
    // The box starts at a cell, not at the origin, which would otherwise stretch a board that lies
    // to one side.
    Rect box = Rect::Around(CellPosition(level.mapData.front().CP), Vec2(0));
    for (const HexaBaseData& cell : level.mapData)
        box = {glm::min(box.min, CellPosition(cell.CP)), glm::max(box.max, CellPosition(cell.CP))};
    return box.Center();
}

void SetLocalPos(HexaLevelData& level) {
    // Whole hundredths keep the file readable; subtracting from zero avoids a "-0".
    level.fieldOffset = Vec2(0) - glm::round(BoundsCenter(level) * 100.0f) / 100.0f;
}

// Depends on the current offset, so set that first.
float Reach(const HexaLevelData& level) {
    float reach = 0;
    for (const HexaBaseData& cell : level.mapData)
        reach = std::max(reach, glm::length(CellPosition(cell.CP) + level.fieldOffset) + CELL_RADIUS);
    return reach;
}
