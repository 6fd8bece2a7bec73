#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/weak.h"
#include "engine/ui/ui_popup.h"
#include "game/framework/singletons/mono_singleton.h"

namespace Quendal::GameFramework {

/// Shows a notice that only its one button closes.
class PopUpManager : public MonoSingleton<PopUpManager> {
public:
    /// `onOk` runs once, when a notice has next finished hiding. A notice that is showing makes way.
    void ShowPopup(const std::string& title, const std::string& message, Action onOk,
                   const std::string& smallTitle);
    void ClosePopup();
    void OnClick_ButtonOK() { ClosePopup(); }
    void OnHideEnd();
    bool IsShowing() const { return static_cast<bool>(_popup); }

private:
    Handle<UIPopup> _popup;
    Action _onOKButton;
};

}  // namespace Quendal::GameFramework
