#pragma once

#include "engine/core/handle.h"
#include "engine/core/weak.h"
#include "engine/ui/ui_popup.h"
#include "game/framework/ui/ui_popup_base.h"

/// Lets the player start the level over, for a heart, or go home with the board saved.
class PausePopup : public UIPopupBase {
public:
    /// Asks first, and only a player who would have a heart left.
    void OnRetryButtonPressed();
    /// The confirmation's yes.
    void RetryLevel();
    void OnCloseButtonPressed() { OnButtonClosePressed(); }
    void OnQuitButtonPressed();

    void Update() override;

    Handle<UIPopup> areYouSurePopup;

private:
    /// Runs `leave` after the guard and any interstitial, unless the level has ended meanwhile.
    void LeaveAttempt(const char* location, Action leave);
};
