#pragma once

#include <string_view>

#include "engine/ui/ui_panel.h"
#include "game/framework/ui/ui_content.h"

/// Shows and hides views, with their content. A view that does not exist costs an error line.
namespace Quendal::GameFramework::UI::GuiViewHelper {

UIView* GetView(std::string_view category, std::string_view viewName);
UIView* GetGeneralView(std::string_view viewName);

/// Without data, the content is handed that of the view's last show.
void ShowSingleGUI(std::string_view category, std::string_view viewName, bool isInstant,
                   const ViewData& data = {});
void ShowGeneralGUI(std::string_view viewName, bool isInstant, const ViewData& data = {});
void HideSingleGUI(std::string_view category, std::string_view viewName, bool isInstant, bool destroyContent);
void HideGeneralGUI(std::string_view viewName, bool isInstant, bool destroyContent);

/// Shows the view "Loading" and starts its bar.
void ShowLoadingView();
void ShowDarkenOverlayGUI(bool isInstant);
void HideDarkenOverlayGUI(bool isInstant);

}
