#include "game/flow/level/level.h"

#include "engine/core/log.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"

namespace Cellvane {

void Level::BeginLevel() {
    LevelGeneric::BeginLevel();
    CheckNewVersion();
}

void Level::EndLevel() {}

void Level::GoHome() {
    if (game) game->GoHome();
}

void Level::CheckNewVersion() {}

void Level::OnUpdateButtonPressed() {}

void Level::SetState(State state) {
    if (state == _state) return;
    _state = state;
    if (state == State::NEW_FEATURE) SetState(State::PLAYING);
}

void Level::DoneTutorial(TutorialType tutorial) {
    GameMaster* master = GameMaster::Instance();
    if (!master) return;
    if (master->GetUserProfile().IsPassTutorial(tutorial) && _state == State::TUTORIAL)
        SetState(State::NEW_FEATURE);
}

void Level::TriggerBoosterA() {
    Log::Debug("[Level] Trigger Booster A");
}

}  // namespace Cellvane
