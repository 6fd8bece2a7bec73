#pragma once

#include "hosts/headless/harness.h"

/// Starts the game for a player who has reached that level.
void StartAt(Harness& game, int level);

/// Lets the game come to rest, then closes popups, sits out ads and takes rewards until home or a running
/// level has nothing in front of it. A lost level is tried again. Throws a DriveError when there is no way
/// on.
void ClearTheWay(Harness& game);

/// The same, and goes on from home into the player's level.
void EnterLevel(Harness& game);
