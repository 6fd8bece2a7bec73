#pragma once

#include <vector>

#include "engine/core/handle.h"

class HexaBaseTile;
class HexGrid;

/// The run's board, behind the static operations of HexaMapLoader.
struct BoardRegistry {
    Handle<HexGrid> grid;
    std::vector<Handle<HexaBaseTile>> cells;
    float highestHeight = 0;
    /// Counts the times that the board was cleaned, so that a build can tell that it was overtaken.
    int generation = 0;
};
