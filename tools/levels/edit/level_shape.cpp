#include "levels/edit/level_shape.h"

#include <algorithm>

Vec2 CellPosition(Vec2Int cell) {
    return (Vec2(cell) + Vec2(cell.y & 1 ? 0.5f : 0.0f, 0)) * CELL_SPACING;
}

std::vector<std::vector<int>> FindNeighbours(const std::vector<HexaBaseData>& cells) {
    std::vector<std::vector<int>> neighbours;
    for (const HexaBaseData& cell : cells) {
        const int left = (cell.CP.y & 1) - 1;
        auto& found = neighbours.emplace_back();
        for (const Vec2Int step :
             {Vec2Int(left, -1), {left + 1, -1}, {-1, 0}, {1, 0}, {left, 1}, {left + 1, 1}}) {
            const auto other = std::find_if(cells.begin(), cells.end(),
                                            [&](const HexaBaseData& c) { return c.CP == cell.CP + step; });
            if (other != cells.end()) found.push_back(static_cast<int>(other - cells.begin()));
        }
    }
    return neighbours;
}

Vec2 BoundsCenter(const HexaLevelData& level) {
    if (level.mapData.empty()) return Vec2(0);
    Rect box = Rect::Around(CellPosition(level.mapData.front().CP), Vec2(0));
    for (const HexaBaseData& cell : level.mapData)
        box = {glm::min(box.min, CellPosition(cell.CP)), glm::max(box.max, CellPosition(cell.CP))};
    return box.Center();
}

void SetLocalPos(HexaLevelData& level) {
    // Whole hundredths keep the file readable; subtracting from zero avoids a "-0".
    level.fieldOffset = Vec2(0) - glm::round(BoundsCenter(level) * 100.0f) / 100.0f;
}

float Reach(const HexaLevelData& level) {
    float reach = 0;
    for (const HexaBaseData& cell : level.mapData)
        reach = std::max(reach, glm::length(CellPosition(cell.CP) + level.fieldOffset) + CELL_RADIUS);
    return reach;
}
