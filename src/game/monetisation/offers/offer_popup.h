#pragma once

#include "engine/ui/label.h"
#include "game/framework/ui/ui_popup_base.h"

/// A popup with an offer. It counts down the offer's window, closes when one of its products has been bought,
/// and on closing keeps the offer away for its delay.
class OfferPopup : public UIPopupBase {
public:
    enum class Offer { NoAds, Special };

    explicit OfferPopup(Offer offer) : _offer(offer) {}

    void ClosePopup(bool needWait) override;

    void OnEnable() override;

    Handle<Label> timeLeft;

private:
    void ShowTimeLeft(float seconds);
    bool Sells(const std::string& productName) const;

    Offer _offer;
};
