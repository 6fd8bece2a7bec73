#pragma once

#include "hosts/headless/harness.h"

/// A level late enough for every booster, the banner and the offers.
inline constexpr int LATE_LEVEL = 30;

/// Starts the game for a player at that level, and leaves it at home.
void OpenHome(Harness& game, int level);

/// Starts the game on 37 cells, all but the middle one with 20 tiles, and leaves it at rest.
void OpenBusiestBoard(Harness& game);
/// Fills that cell, which sets off a chain across the whole board.
void SetOffChain(Harness& game);
