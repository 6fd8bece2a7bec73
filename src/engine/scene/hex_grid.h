#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// A grid of pointy-top hexagons in its object's XY plane, with cell (0, 0) on the origin and the odd rows
/// shifted half a cell to +x.
class HexGrid : public Component {
public:
    Vec2 CellToLocal(Vec2Int cell) const;
    Vec3 CellToWorld(Vec2Int cell) const;
    /// The cell that holds the point, however far above or below the grid it is.
    Vec2Int WorldToCell(Vec3 world) const;

    /// The painted cells, row by row from the lowest, each row from the left.
    const std::vector<Vec2Int>& PaintedCells() const { return _painted; }
    void Paint(Vec2Int cell);

    /// The distance between cells in a row, and between rows.
    Vec2 spacing{1, 0.8660254f};

private:
    std::vector<Vec2Int> _painted;
};
