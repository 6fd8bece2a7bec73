/*
 * Finds views by category and name, fills them through the UIBehaviorBase on the same object, and
 * shows or hides them. The general variants fix the category and pass on to the single ones.
 * Showing the loading view also starts the bar of LoadingManager, which later hides that view
 * through this same helper.
 */
#include "game/framework/ui/gui_view_helper.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/framework/ui/loading_manager.h"
#include "game/framework/ui/ui_behavior_base.h"
#include "game/framework/ui/ui_name_constants.h"

namespace Quendal::GameFramework::UI {
namespace {

// Tells two failures apart in the log: no such view, or a view whose object lacks the behaviour.
// Both give null, and callers then skip the content step.
UIBehaviorBase* FindHost(const UIView* view, std::string_view category, std::string_view viewName) {
    auto* host = view ? view->Object().Get<UIBehaviorBase>() : nullptr;
    if (!view) Log::Error("View name: {} in Category: {} is not available", viewName, category);
    if (view && !host) Log::Error("Missing UIBehaviorBase Script at UIView: {}", viewName);
    return host;
}

}  // namespace

UIView* GuiViewHelper::GetView(std::string_view category, std::string_view viewName) {
    return UIView::Find(category, viewName);
}

UIView* GuiViewHelper::GetGeneralView(std::string_view viewName) {
    return GetView(UINameConstants::UI_View_Base_Category, viewName);
}

void GuiViewHelper::ShowSingleGUI(std::string_view category, std::string_view viewName, bool isInstant,
                                  const ViewData& data) {
    UIView* view = GetView(category, viewName);
    if (UIBehaviorBase* host = FindHost(view, category, viewName)) {
        // The view's name doubles as the template key. Content and data are set before Show, so
        // that the view does not appear ahead of them.
        host->SetGUIByTemplateKey(std::string(viewName));
        if (!data.empty()) host->SetAdditionalData(data);
    }
    // A view without a host is still shown, since only its content depends on one.
    if (view) view->Show(isInstant);
}

void GuiViewHelper::ShowGeneralGUI(std::string_view viewName, bool isInstant, const ViewData& data) {
    ShowSingleGUI(UINameConstants::UI_View_Base_Category, viewName, isInstant, data);
}

void GuiViewHelper::HideSingleGUI(std::string_view category, std::string_view viewName, bool isInstant,
                                  bool destroyContent) {
    UIView* view = GetView(category, viewName);
    if (view) view->Hide(isInstant);
    // The host is looked up only when the content is to go, so a plain hide needs none. OnGUIHide
    // follows as soon as Hide returns, even when the hide is not instant.
    if (UIBehaviorBase* host = destroyContent ? FindHost(view, category, viewName) : nullptr)
        host->OnGUIHide();
}

void GuiViewHelper::HideGeneralGUI(std::string_view viewName, bool isInstant, bool destroyContent) {
    HideSingleGUI(UINameConstants::UI_View_Base_Category, viewName, isInstant, destroyContent);
}

void GuiViewHelper::ShowLoadingView() {
    ShowGeneralGUI(UINameConstants::UI_View_Loading, false);
    // This resets the progress, so a second call during a load starts the bar again from 0.
    LoadingManager::Instance().SetStartLoading(true);
}

// Bypasses ShowSingleGUI, so the overlay needs no host or content. The flag has no effect here or
// in the matching hide.
void GuiViewHelper::ShowDarkenOverlayGUI(bool /*isInstant*/) {
    if (UIView* view = GetGeneralView(UINameConstants::UI_View_DarkenOverlay)) view->Show();
}

void GuiViewHelper::HideDarkenOverlayGUI(bool /*isInstant*/) {
    if (UIView* view = GetGeneralView(UINameConstants::UI_View_DarkenOverlay)) view->Hide();
}

}  // namespace Quendal::GameFramework::UI
