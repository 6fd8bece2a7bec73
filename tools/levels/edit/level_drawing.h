#pragma once

#include <string>
#include <string_view>

#include "game/board/level/hexa_level_data.h"

// A level as text that is easy to edit: the board as the player sees it, then the goals.
//
//       .     RRG                 .       an empty cell         -       no cell
//    .     #3    @40              RRG     a stack, bottom first
//       ad    *3:BB               #3      wood with 3 hits      *3:BB   ice with 3 hits over a stack
//    goal 80 1 1                  @40     opens at 40 tiles     ad      opens for an ad
//
// Each row lies half a cell to the left or right of the one before: the first row of the text is the one
// nearest to the top of the screen, and the rows that begin further right are the shifted ones.

/// The board and goals of a drawing, centred, with (0, 0) in the middle. Throws on a word it does not know.
HexaLevelData ParseDrawing(std::string_view text);

std::string Draw(const HexaLevelData& level);

/// The cells as `o`, where the offset puts them. `+` is the origin, on which the field turns, and `x` the
/// centre of the board, which the `+` hides when the board is centred.
std::string DrawBounds(const HexaLevelData& level);
