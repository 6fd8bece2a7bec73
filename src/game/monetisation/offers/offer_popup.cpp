/*
 * Runs the countdown and the closing of an offer popup. It follows the clock of its own offer, and
 * a purchase of something it sells goes through ClosePopup, so it starts that offer's delay as any
 * other call of ClosePopup does.
 */
#include "game/monetisation/offers/offer_popup.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/framework/clock/timer_handler.h"
#include "game/monetisation/offers/special_offer_handler.h"
#include "game/monetisation/shop/iap_button.h"

using Quendal::GameFramework::CompletedPurchase;
using Quendal::GameFramework::IAPHelper;

void OfferPopup::OnEnable() {
    auto& clock = *RozovezEver::TimerHandler::Instance();
    const bool isNoAds = _offer == Offer::NoAds;
    // Sets the label at once, so that it need not wait for the first tick.
    ShowTimeLeft(isNoAds ? clock.GetNoADsSpecialOfferTimer() : clock.GetSpecialOfferTimer());
    ListenWhileEnabled(isNoAds ? clock.noAdsSpecialOfferTickerAction : clock.specialOfferTickerAction,
                       &OfferPopup::ShowTimeLeft);
    ListenWhileEnabled(IAPHelper::Instance()->PurchasedEventForTracking,
                       [this](const CompletedPurchase& purchase) {
                           if (Sells(purchase.ProductName())) ClosePopup(false);
                       });
}

void OfferPopup::ClosePopup(bool needWait) {
    SpecialOfferHandler& offers = *SpecialOfferHandler::Instance();
    // Each offer has its own delay, stamped before the base class closes the popup.
    if (_offer == Offer::NoAds) {
        offers.StartDelayNoAds();
    } else {
        offers.StartDelaySpecialOffer();
    }
    UIPopupBase::ClosePopup(needWait);
}

void OfferPopup::ShowTimeLeft(float seconds) {
    // Drops the fraction: 3725.9 seconds become 3725 and show as 01:02:05.
    const int left = static_cast<int>(seconds);
    timeLeft->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

bool OfferPopup::Sells(const std::string& productName) const {
    const auto buttons = Object().GetAllInChildren<Cellvane::IAPButton>(true);
    return std::any_of(buttons.begin(), buttons.end(),
                       [&](const auto* button) { return button->packageName == productName; });
}
