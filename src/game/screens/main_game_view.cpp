/*
 * Connects the in-play view to its Game and to the level it shows. OnDataLoaded keeps the level
 * and then reports the view to the Game. ActiveCheat later passes both to the cheat console.
 */
#include "game/screens/main_game_view.h"

#include "engine/ui/ui_popup.h"
#include "game/flow/developer/cheat_popup.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"
#include "game/flow/level/base_level.h"
#include "game/framework/ui/ui_name_constants.h"

using Quendal::GameFramework::UI::ViewData;

void MainGameView::OnDataLoaded(const ViewData& data) {
    // The level is the second item; a shorter list or an object of another type leaves it null.
    _level = data.size() > 1 ? dynamic_cast<Base::Level*>(data[1].Get()) : nullptr;
    if (Game* game = GetGame<Game>()) game->OnMainGameViewLoaded(*this);
}

void MainGameView::ActiveCheat() {
    if (!GameMaster::Instance()->Developer().IsCheatActive()) return;
    const UIPopup* popup = UIPopup::ShowByName(UINameConstants::Cheat, true);
    auto* console = popup ? popup->Object().Get<CheatPopup>() : nullptr;
    if (!console) return;
    console->SetGame(GetGame<Game>());
    console->SetLevel(_level);
}
