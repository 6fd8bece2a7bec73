#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/board/level/hexa_level_data.h"

/// Looks at the board of the current run. Positions are in pixels from the top left.
namespace BoardProbe {

struct Cell : HexaBaseData {
    bool active = false;
    Vec2 at{0};
};

struct Board {
    /// Throws when there is no such cell.
    const Cell& At(Vec2Int coordinate) const;

    /// In the order of the level file. An opened lock is a NORMAL cell.
    std::vector<Cell> cells;
    std::vector<std::string> tray;
    /// The middle of each slot.
    std::vector<Vec2> trayAt;
    /// Tiles, wood, ice.
    std::array<int, 3> score{}, goal{};
};

/// Nothing outside a level.
std::optional<Board> Look();

/// Where a press picks up the offered stack of a slot; nothing while it is still on its way there. Throws
/// when the slot is empty, or the interface covers it.
std::optional<Vec2> ReachSlot(int slot);

void to_json(nlohmann::json& out, const Board& board);

}  // namespace BoardProbe
