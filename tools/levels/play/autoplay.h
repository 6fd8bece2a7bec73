#pragma once

#include "hosts/headless/harness.h"
#include "levels/edit/level_folder.h"
#include "levels/play/forecast.h"

// The automatic player at the real game. It reads the board as the screen shows it and drags stacks with the
// pointer. What the game does not allow throws a DriveError.
//
//     Harness game;
//     OpenLevel(game, 24);
//     while (PlayOneDrop(game)) {}
//     HasPassed(game, 24);

/// Starts the game for a player who has reached that level, and leaves it at rest with the first stacks
/// offered. These depend on `game.seed` alone.
void OpenLevel(Harness& game, int level);
/// The same with the level as that folder has it.
void OpenLevel(Harness& game, int level, const LevelFolder& folder);

Forecast See(const BoardProbe::Board& board);

/// Makes the best drop, and waits until the board is at rest or the level over. False when no level is
/// running.
bool PlayOneDrop(Harness& game);

bool HasPassed(const Harness& game, int level);
