/*
 * Closes a popup by one of two routes: the close button passes the shared tap guard, while a call
 * with the wait uses the popup's own lock.
 */
#include "game/framework/ui/ui_popup_base.h"

#include <utility>

#include "engine/core/activity.h"
#include "engine/core/waits.h"
#include "game/framework/sound/haptic_manager.h"
#include "game/framework/sound/sound_helper.h"
#include "game/framework/ui/static_lock.h"

void UIPopupBase::ClosePopup(bool needWait) {
    Spawn(Close(needWait));
}

void UIPopupBase::OnButtonClosePressed() {
    // The guard has already given the haptic and the delay, so the close itself must not wait
    // again.
    Guarded([this] { ClosePopup(false); });
}

void UIPopupBase::ForceUnlockButton() {
    StaticLock::ForceUnlock();
}

void UIPopupBase::Guarded(Action action, int afterDelay) {
    StaticLock::TryExecute(Weak(this, std::move(action)), afterDelay);
}

Task<> UIPopupBase::Close(bool needWait) {
    if (needWait) {
        if (std::exchange(lockAction, true)) co_return;
        const Activity activity;
        SoundHelper::Instance().TriggerHaptic(HapticType::Soft);
        co_await Delay(DELAY_BUTTON);
        // Freed before hiding, so that the popup can be closed again when it is next shown.
        lockAction = false;
    }
    if (UIPopup* popup = Popup()) popup->Hide();
    if (overlay) overlay->Area().raycastTarget = false;
}
