#pragma once

#include "game/board/level/hexa_level_data.h"

/// Writes the cells into `progress`, which holds the present scores, and adds all that is under way: tiles in
/// flight score, doomed stacks go, and locks take the hits that are coming to them. So a save at any moment
/// neither makes nor loses anything.
void RecordLandedBoard(LevelDataProgress& progress, const HexaLevelData& goals);
