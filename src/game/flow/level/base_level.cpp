/*
 * Passes a level's outcome on to its game; with no game set, the outcomes are dropped and
 * IsPlaying answers false.
 */
#include "game/flow/level/base_level.h"

#include "game/flow/game.h"

namespace Base {

void Level::SetWin() {
    if (game) game->EndLevel(true);
}

void Level::SetLose() {
    if (game) game->EndLevel(false);
}

void Level::SetContinue() {
    if (game) game->Continue();
}

bool Level::IsPlaying() const {
    return game && game->IsPlaying();
}

}  // namespace Base
