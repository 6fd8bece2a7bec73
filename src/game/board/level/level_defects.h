#pragma once

#include <optional>
#include <string>

#include "game/board/level/hexa_level_data.h"

/// The most letters that a stored stack may have; far beyond any that play makes.
inline constexpr size_t MAX_STACK_LETTERS = 500;

/// Why no board can be built from a level file or a saved board, or nothing when one can.
std::optional<std::string> FindDefect(const HexaLevelData& level);
