#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/board/level/hexa_level_data.h"

/// The most letters that a stored stack may have; far beyond any that play makes.
inline constexpr size_t MAX_STACK_LETTERS = 500;
/// The most tiles that a board may hold, and so the largest tile goal.
inline constexpr int MAX_TILES = 10'000;
/// How much may lie on plain cells that touch while they show one colour. The chain pours such cells onto
/// each other one by one and carries the growing pile on, 70 ms a tile, so a field of them would pour for
/// minutes. The whole board may hold twice as much as one group.
struct LikeGroupLimits {
    size_t cells;
    int tiles;
};

/// A level file starts at rest, and a drop joins a cell to six neighbours at most. Seven cells with 70 tiles
/// settle within 20 s however the tiles lie.
inline constexpr LikeGroupLimits LEVEL_FILE_GROUPS{7, 70};
/// Hasty play, which drops and swaps while the board still moves, leaves more (nine cells with 41 tiles have
/// been seen), but never a field of like stacks: a cell and two rings around it.
inline constexpr LikeGroupLimits SAVED_BOARD_GROUPS{19, 190};

/// Why no board can be built from a level file or a saved board, or nothing when one can.
std::optional<std::string> FindDefect(const HexaLevelData& level, const LikeGroupLimits& groups);

/// Why a level file's goals cannot be played, one sentence each: none at all, which would be won as the level
/// opens, a tile goal beyond what a board may hold, or more wood or ice than the board has.
std::vector<std::string> FindGoalDefects(const HexaLevelData& level);
