/*
 * Makes a view's content when the view is shown and drops it when the view is hidden. Showing
 * starts a load, and its completion hands the stored data to the new content.
 */
#include "game/framework/ui/ui_behavior_base.h"

#include "engine/core/log.h"
#include "engine/core/weak.h"

namespace Quendal::GameFramework {

void UIBehaviorBase::OnGUIShow() {
    _request.Release();
    // Cleared before the early return, so a view without a template does not report earlier
    // content as created.
    _isDoneGuiInstance = false;
    if (!allowLoadGUITemplate || _guiTemplateKey.empty()) return;
    _request = AssetCatalog::Current().InstantiateAsync(_guiTemplateKey, Object());
    _request.OnCompleted(Weak(this, &UIBehaviorBase::OnDoneLoadingTemplate));
}

void UIBehaviorBase::OnGUIHide() {
    _request.Release();
}

void UIBehaviorBase::OnDoneLoadingTemplate(const AssetLoad& request) {
    if (!request.Instance()) return Log::Error("The GUI template failed to load: {}", request.Error());
    _isDoneGuiInstance = true;
    auto* content = request.Instance()->Get<UI::IGUIBehaviorInterface>();
    if (content && !_data.empty()) content->SetDataParam(_data);
}

void UIBehaviorBase::SetGUIByTemplateKey(std::string key) {
    _guiTemplateKey = std::move(key);
    OnGUIShow();
}

}  // namespace Quendal::GameFramework
