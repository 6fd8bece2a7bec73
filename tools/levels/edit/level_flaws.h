#pragma once

#include <string>
#include <vector>

#include "game/board/level/hexa_level_data.h"

/// What keeps a level from being shipped, one sentence each; nothing for a good level. Whether it can be won
/// is shown only by playing it.
std::vector<std::string> FindFlaws(const HexaLevelData& level);
