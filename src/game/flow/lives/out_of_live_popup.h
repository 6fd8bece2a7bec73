#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/asset_pack.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "game/screens/popups/popup_booster_base.h"

/// Shows the hearts and their countdown, and offers all that are missing for coins, or one for an ad.
class OutOfLivePopup : public PopupBoosterBase {
public:
    void UpdateTimerNumber(int seconds);
    void UpdateHeartCountAndPrice();
    void SetTitle(std::string title) { titleLabel->SetText(std::move(title)); }

    void OnEnable() override;

    Handle<Label> timerLabel, titleLabel, countLabel;
    std::vector<Handle<Image>> hearts;
    const Sprite* heldHeart = nullptr;
    const Sprite* missingHeart = nullptr;

private:
    void GetPrice() override;
};
