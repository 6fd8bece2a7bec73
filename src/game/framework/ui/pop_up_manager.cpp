/*
 * Shows a popup and runs its callback after the hiding, not on the click: the button hides the
 * popup, onHidden leads to OnHideEnd, and that takes the callback.
 */
#include "game/framework/ui/pop_up_manager.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_router.h"
#include "game/framework/ui/ui_name_constants.h"

namespace Quendal::GameFramework {

void PopUpManager::ShowPopup(const std::string& title, const std::string& message, Action onOk,
                             const std::string& smallTitle) {
    UIPopup* popup = UIPopup::Create(UINameConstants::Info);
    // Tested before anything changes, so a failed creation leaves the present notice and its
    // callback alone.
    if (!popup) return;
    ClosePopup();
    _popup = popup;
    _onOKButton = std::move(onOk);
    // Removed before Show, so that the popup never offers itself as a back target.
    if (auto* back = popup->Object().Get<BackTarget>()) back->DestroyImmediate();
    Listen(popup->buttons.at(0)->onClick, &PopUpManager::OnClick_ButtonOK);
    Listen(popup->onHidden, &PopUpManager::OnHideEnd);
    popup->SetLabelTexts({title, message, smallTitle});
    popup->Show();
}

void PopUpManager::ClosePopup() {
    if (_popup) _popup->Hide();
}

void PopUpManager::OnHideEnd() {
    // Cleared first, so that the callback can open another popup with a callback of its own.
    if (const Action onOk = std::exchange(_onOKButton, nullptr)) onOk();
}

}  // namespace Quendal::GameFramework
