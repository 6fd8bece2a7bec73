#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/board/level/hexa_level_data.h"
#include "levels/report/attempts.h"

/// How the automatic player fares on one level.
struct LevelRating {
    LevelDifficulty Difficulty() const;

    int level = 0;
    /// In percent.
    int winRate = 0;
    /// Of the attempts that were won; 0 when there is none.
    int medianDrops = 0;
};

/// One rating for each level that was attempted, in the order of the levels.
std::vector<LevelRating> RateLevels(const std::vector<Attempt>& attempts);

/// Where the ratings miss what we aim for, one sentence each.
std::vector<std::string> FindMisses(const std::vector<LevelRating>& ratings);

std::string_view NameOf(LevelDifficulty difficulty);
