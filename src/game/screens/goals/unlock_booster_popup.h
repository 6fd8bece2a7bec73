/*
 * Declares the popup that presents one booster at a time, chosen by Init after the popup has been
 * opened.
 */
#pragma once

#include "engine/core/handle.h"
#include "engine/scene/asset_catalog.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "game/board/boosters/booster_type.h"
#include "game/framework/ui/ui_popup_base.h"

/// Introduces a booster, and gives one for free.
class UnlockBoosterPopup : public UIPopupBase {
public:
    void Init(Cellvane::BoosterType type);
    void OnClaimPressed();

    Handle<Image> boosterIcon;
    Handle<Label> boosterName;
    Handle<Label> boosterDesc;

private:
    void OnIconLoaded(const AssetLoad& load);

    // Set by Init and read on claiming; until then a claim would credit the hammer.
    Cellvane::BoosterType _boosterType = Cellvane::BoosterType::HAMMER;
};
