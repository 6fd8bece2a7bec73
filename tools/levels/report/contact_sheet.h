#pragma once

#include <vector>

#include "hosts/headless/screenshot.h"
#include "levels/edit/level_folder.h"

/// The whole screen of each level at its start, as the game draws it, made small and laid out in rows.
Screenshot DrawContactSheet(const LevelFolder& folder, const std::vector<int>& levels, Vec2Int screenSize);
