/*
 * Turns a press of Play into the start of a level. The press passes StaticLock and the heart rule,
 * then StartGame asks the cell, which forwards to the HomeView and its Game. Calling StartGame
 * directly skips both checks.
 */
#include "game/screens/home/home_menu.h"

#include "engine/core/log.h"
#include "engine/core/weak.h"
#include "game/flow/game_const.h"
#include "game/flow/game_master.h"
#include "game/flow/lives/heart_system.h"
#include "game/framework/ui/static_lock.h"
#include "game/screens/home/home_carousel_cell.h"
#include "game/screens/home/home_view.h"

void HomeMenu::OnPlayButtonPressed() {
    const auto play = [this] {
        const bool unfinished = GameMaster::Instance()->GetUserProfile().CurrentLevelProgress().has_value();
        // An unfinished board short-circuits the test, so resuming one does not bring up the heart
        // popup.
        if (cell && (unfinished || HeartSystem::Instance()->CheckAndShowPopup(1, 0))) StartGame();
    };
    StaticLock::TryExecute(Weak(this, play), GameConst::DELAY_BUTTON);
}

void HomeMenu::StartGame() {
    if (!cell) return;
    cell->StartLevel();
    cell->LockAction(true);
}

bool HomeMenu::CheckLive() const {
    const HeartSystem* hearts = HeartSystem::Instance();
    if (!hearts) Log::Error("Null reference HearSystem");
    return hearts && hearts->CanStartNewGame();
}

const LevelsCollection* HomeMenu::GetLevelData() const {
    const HomeView* view = cell ? cell->GetParentView() : nullptr;
    return view ? view->GetLevelData() : nullptr;
}
