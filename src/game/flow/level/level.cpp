/*
 * Drives the state of the game's level and the steps around play: the update notice at the
 * beginning, clearing the HUD at the end and the way home. Finishing a tutorial, or having none,
 * enters NEW_FEATURE, which leads straight on to PLAYING.
 */
#include "game/flow/level/level.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/weak.h"
#include "engine/storage/preferences.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"
#include "game/flow/guide/unlock_feature_system.h"
#include "game/framework/ui/pop_up_manager.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/online/network/new_version_checker.h"

using Quendal::GameFramework::NewVersionChecker;
using Quendal::GameFramework::PopUpManager;

namespace Cellvane {

void Level::BeginLevel() {
    LevelGeneric::BeginLevel();
    CheckNewVersion();
}

void Level::EndLevel() {
    if (game) game->ClearHUD();
}

void Level::GoHome() {
    if (game) game->GoHome();
}

void Level::CheckNewVersion() {
    NewVersionChecker& checker = NewVersionChecker::Instance();
    if (!checker.HasNewVersion()) return;
    PopUpManager::Instance().ShowPopup("NOTICE", "NEW VERSION IS AVAILABLE ON STORE. UPDATE NOW!",
                                       Weak(this, &Level::OnUpdateButtonPressed), "");
    // Every level begun comes through here, so without this mark the notice would be offered again
    // at the next one.
    checker.MarkAsChecked();
}

void Level::OnUpdateButtonPressed() {
    GameMaster::Instance()->OpenStorePage();
}

void Level::SetState(State state) {
    if (state == _state) return;
    _state = state;
    // NEW_FEATURE is passed through within one call: if level 7 introduces a feature, "NF7" is
    // stored as 1, and the caller then finds the state at PLAYING. Levels without a feature store
    // nothing.
    if (state != State::NEW_FEATURE) return;
    const int displayLevel = GameMaster::Instance()->DisplayLevel();
    if (UnlockFeatureSystem::Instance().newFeatureConfig.contains(displayLevel))
        Preferences::SetInt(fmt::format("NF{}", displayLevel), 1);
    SetState(State::PLAYING);
}

void Level::DoneTutorial(TutorialType tutorial) {
    GameMaster* master = GameMaster::Instance();
    if (!master) return;
    // The profile must already have the tutorial as passed when this is called. In any state but
    // TUTORIAL the state stays as it is, yet the banner is still requested.
    if (master->GetUserProfile().IsPassTutorial(tutorial) && _state == State::TUTORIAL)
        SetState(State::NEW_FEATURE);
    if (master->ads) master->Ads().ShowBanner();
}

void Level::TriggerBoosterA() {
    Log::Debug("[Level] Trigger Booster A");
}

}  // namespace Cellvane
