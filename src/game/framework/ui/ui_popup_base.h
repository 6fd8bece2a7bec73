#pragma once

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/core/weak.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_popup.h"

/// The base of the game's modal popups. It stands beside a UIPopup.
class UIPopupBase : public Component {
public:
    static constexpr int DELAY_BUTTON = 150;

    UIPopup* Popup() const { return Object().Get<UIPopup>(); }
    /// With `needWait`, after a soft haptic and a moment in which it ignores further such calls.
    virtual void ClosePopup(bool needWait);
    virtual void OnFinishShowView() {}

    void OnButtonClosePressed();
    void ForceUnlockButton();

    /// The dark sheet behind the popup.
    Handle<Graphic> overlay;

protected:
    /// Runs an action of this popup through the button guard.
    void Guarded(Action action, int afterDelay = DELAY_BUTTON);

    bool lockAction = false;

private:
    Task<> Close(bool needWait);
};
