#pragma once

#include <utility>

#include "engine/core/handle.h"
#include "engine/core/weak.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

/// A yes-or-no question that any screen can carry. Its buttons go through the guard.
class AreYouSurePopupBase : public Component {
public:
    /// Shows the question or, if it is showing, hides it. True when it now shows.
    bool TryOpenPopup();
    void HidePopup();

    void OnCloseButtonPressed() { Press(_onClose); }
    void OnYesButtonPressed() { Press(_onYes); }
    void OnNoButtonPressed() { Press(_onNo); }

    void AssignCloseAction(Action action) { _onClose = std::move(action); }
    void AssignYesAction(Action action) { _onYes = std::move(action); }
    void AssignNoAction(Action action) { _onNo = std::move(action); }

    Handle<SceneObject> confirmPopup;

private:
    void Press(const Action& action);

    Action _onClose, _onYes, _onNo;
};
