#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/handle.h"
#include "game/framework/ui/ui_popup_base.h"
#include "game/screens/support/bindings.h"

/// The popup around the shop's view.
class ShopPopup : public UIPopupBase {
public:
    void SetTriggerAnim(std::string_view triggerName) { Retrigger(uiAnims, triggerName); }
    // The popup has no parts of its own to show or hide.
    void ShowUI() {}
    void HideUI() {}

    std::vector<Handle<Animator>> uiAnims;
};
