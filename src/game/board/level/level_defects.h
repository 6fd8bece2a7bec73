#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/board/level/hexa_level_data.h"

/// The most letters that a stored stack may have; far beyond any that play makes.
inline constexpr size_t MAX_STACK_LETTERS = 500;
/// The most tiles that a board may hold, and so the largest tile goal.
inline constexpr int MAX_TILES = 10'000;
/// The most plain cells that may touch while showing one colour. A drop joins a cell to its six neighbours
/// at most, and the board pours them together before the next drop, so play never makes more.
inline constexpr size_t MAX_LIKE_CELLS = 7;
/// The most tiles on top of such touching cells: seven runs of ten. The chain pours them onto each other one
/// by one, 70 ms a tile, and so ends within seconds. The whole board may hold twice as many of both.
inline constexpr int MAX_LIKE_TILES = 70;

/// Why no board can be built from a level file or a saved board, or nothing when one can.
std::optional<std::string> FindDefect(const HexaLevelData& level);

/// Why a level file's goals cannot be played, one sentence each: none at all, which would be won as the level
/// opens, a tile goal beyond what a board may hold, or more wood or ice than the board has.
std::vector<std::string> FindGoalDefects(const HexaLevelData& level);
