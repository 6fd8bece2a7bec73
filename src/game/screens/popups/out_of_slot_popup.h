#pragma once

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_popup.h"
#include "game/analytics/events/continue_failed_tracking_param.h"
#include "game/framework/ui/ui_popup_base.h"

/// What a lost level offers: a revive for coins or an ad, a retry, or giving up. The player's choice is
/// reported when the popup is destroyed.
class OutOfSlotPopup : public UIPopupBase {
public:
    /// `lostCount` is the number of earlier losses in this attempt.
    void SetUpPopup(int tilesNeeded, int woodNeeded, int iceNeeded, int lostCount);
    int GetRevivePrice() const;

    void OnPlayOnPressed();
    void OnADSPlayOnPressed();
    void OnRetryButtonPressed();
    /// Asks whether to give up.
    void OnButtonClosedPressed();
    /// Gives up.
    void GoHome();

    void PlayOn();
    void RetryLevel();
    void HideAllPopups();
    /// Hides the label's parent when nothing of that goal is missing.
    static void SetActiveScores(Label& scoreText, int scoreNeeded);

    void OnDestroy() override;

    Handle<UIPopup> areYouSureHeart;
    Handle<Label> textTilesNeeded, textWoodNeeded, textIceNeeded, textPrice;

private:
    RozovezEver::ContinueFailedTrackingParam _continuedParams;
    bool _isSetUp = false;
};
