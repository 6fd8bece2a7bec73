#include "game/screens/support/button_show_popup.h"

#include "engine/ui/ui_popup.h"
#include "game/flow/game_const.h"
#include "game/framework/ui/static_lock.h"

// The pause works during a chain too: however long the board takes to settle, the player can always leave.
void ButtonShowPopup::OnButtonPressed(bool isInQueue) {
    StaticLock::TryExecute([name = popupName, isInQueue] { UIPopup::ShowByName(name, isInQueue); },
                           GameConst::DELAY_BUTTON);
}
