#pragma once

#include <string>
#include <vector>

#include "levels/report/level_rating.h"

/// An SVG picture of the win rates, and under them the drops, of the levels from 1 on.
std::string DrawCurve(const std::vector<LevelRating>& ratings, int seeds);
