#pragma once

#include <vector>

#include "levels/edit/level_folder.h"

/// One game of the automatic player.
struct Attempt {
    int level = 0;
    int seed = 0;
    // Filled in by playing.
    bool won = false;
    int drops = 0;
};

/// Plays a level as the folder has it, in a run of its own. Throws when the game does not play along.
Attempt PlayAttempt(const LevelFolder& folder, Attempt attempt);

/// Plays them all, in `jobs` processes since a process holds only one run at a time.
std::vector<Attempt> PlayAttempts(const LevelFolder& folder, const std::vector<Attempt>& attempts, int jobs);
