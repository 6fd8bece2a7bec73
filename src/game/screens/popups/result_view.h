#pragma once

#include "engine/core/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_popup.h"
#include "game/framework/ui/ui_content.h"

/// The end of a won level: the player claims its coins, or twice as many after an ad, and goes home.
class ResultView : public Quendal::GameFramework::UI::UIContent {
public:
    static constexpr int WIN_GOLD = 30;

    void OnDataLoaded(const Quendal::GameFramework::UI::ViewData& data) override;
    void OnClaimPressed();
    void OnClaimADSPressed();
    void HideAndGoHome();

    void Start() override;

    Handle<UIPopup> popup;
    Handle<SceneObject> reachedLevelText;
    Handle<Label> coinText, doubleCoinText, tileCountText;

private:
    void Claim(int coins);
};
