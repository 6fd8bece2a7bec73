#include "engine/scene/hex_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace {

float RowShift(int row) {
    return row & 1 ? 0.5f : 0.0f;
}

}  // namespace

Vec2 HexGrid::CellToLocal(Vec2Int cell) const {
    return (Vec2(cell) + Vec2(RowShift(cell.y), 0)) * spacing;
}

Vec3 HexGrid::CellToWorld(Vec2Int cell) const {
    return Object().TransformPoint({CellToLocal(cell), 0});
}

Vec2Int HexGrid::WorldToCell(Vec3 world) const {
    // A hexagon is the set of points nearest to its centre, and that centre is in one of two rows.
    const Vec2 point = Object().InverseTransformPoint(world);
    const auto nearestIn = [&](int row) {
        return Vec2Int(static_cast<int>(std::lround(point.x / spacing.x - RowShift(row))), row);
    };
    const int row = static_cast<int>(std::floor(point.y / spacing.y));
    const Vec2Int below = nearestIn(row);
    const Vec2Int above = nearestIn(row + 1);
    return glm::distance(point, CellToLocal(below)) <= glm::distance(point, CellToLocal(above)) ? below
                                                                                                : above;
}

void HexGrid::Paint(Vec2Int cell) {
    const auto place = std::lower_bound(_painted.begin(), _painted.end(), cell, [](Vec2Int a, Vec2Int b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    if (place == _painted.end() || *place != cell) _painted.insert(place, cell);
}
