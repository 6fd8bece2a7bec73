#pragma once

#include <vector>

#include "game/board/level/hexa_level_data.h"

// Where the cells of a level record lie. Positions are in the plane of the field, in world units.

inline constexpr Vec2 CELL_SPACING{1.92f, 1.66f};
/// From the middle of a cell to one of its corners.
inline constexpr float CELL_RADIUS = CELL_SPACING.y / 1.5f;

/// The middle of a cell, before the level's offset is added.
Vec2 CellPosition(Vec2Int cell);

/// The middle of the box around all cells, before the level's offset is added.
Vec2 BoundsCenter(const HexaLevelData& level);

/// Sets the offset that puts the board around the point on which the field turns.
void SetLocalPos(HexaLevelData& level);

/// The radius of the circle that the board sweeps when it is turned.
float Reach(const HexaLevelData& level);
