/*
 * Toggles or hides a confirmation object, and runs the action assigned to a button through the
 * static lock.
 */
#include "game/screens/popups/are_you_sure_popup_base.h"

#include "game/flow/game_const.h"
#include "game/framework/ui/static_lock.h"

bool AreYouSurePopupBase::TryOpenPopup() {
    if (confirmPopup) confirmPopup->SetActive(!confirmPopup->IsActiveSelf());
    return confirmPopup && confirmPopup->IsActiveSelf();
}

void AreYouSurePopupBase::HidePopup() {
    Press([this] {
        if (confirmPopup) confirmPopup->SetActive(false);
    });
}

void AreYouSurePopupBase::Press(const Action& action) {
    // An unassigned action goes on as null instead of being wrapped.
    StaticLock::TryExecute(action ? Action(Weak(this, action)) : nullptr, GameConst::DELAY_BUTTON);
}
