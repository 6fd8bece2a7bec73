#pragma once

#include <string>
#include <utility>

#include "engine/core/handle.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/framework/ui/ui_content.h"

namespace Quendal::GameFramework {

/// Stands on a view, and makes the view's content from the asset catalogue each time the view is shown.
class UIBehaviorBase : public Component {
public:
    /// Destroys the content there is, and asks for new content, which arrives on a later frame.
    void OnGUIShow();
    /// Releases the content.
    void OnGUIHide();
    void OnDoneLoadingTemplate(const AssetLoad& request);
    void SetGUIByTemplateKey(std::string key);

    /// Is kept, and handed to all content from now on.
    void SetAdditionalData(UI::ViewData data) { _data = std::move(data); }
    bool IsGuiInstanceCreated() const { return _isDoneGuiInstance; }
    SceneObject* GetGUIInstance() const { return _request.Instance(); }
    SceneObject* EditorOnly_GetLoadingGUI_gameObj() const { return uiLoadingReference.Get(); }
    template <class T>
    T* GetControllerScriptInGui() const {
        return GetGUIInstance() ? GetGUIInstance()->Get<T>() : nullptr;
    }

    /// Off for a view whose content is built into it.
    bool allowLoadGUITemplate = true;
    Handle<SceneObject> uiLoadingReference;

private:
    std::string _guiTemplateKey;
    AssetLoad _request;
    UI::ViewData _data;
    bool _isDoneGuiInstance = false;
};

}  // namespace Quendal::GameFramework
