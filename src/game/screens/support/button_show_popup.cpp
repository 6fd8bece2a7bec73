#include "game/screens/support/button_show_popup.h"

#include "engine/ui/ui_popup.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/flow/game_const.h"
#include "game/framework/ui/static_lock.h"

void ButtonShowPopup::OnButtonPressed(bool isInQueue) {
    if (isInGame && HexaTileMoveController::IsMoving()) return;
    StaticLock::TryExecute([name = popupName, isInQueue] { UIPopup::ShowByName(name, isInQueue); },
                           GameConst::DELAY_BUTTON);
}
