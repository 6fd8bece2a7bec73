/*
 * Sells an offer for coins or a rewarded ad. A completed purchase, a watched ad and the close
 * button all end in Finish, which runs the matching action and closes the popup.
 */
#include "game/screens/popups/popup_booster_base.h"

#include "game/flow/game_master.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/screens/popups/continue_record.h"

void PopupBoosterBase::InitializePopup(PopupActionBuilder popupActionBuilder) {
    // The price must be set first, because ShowPrice and the later purchase both read it.
    GetPrice();
    ShowPrice();
    _actions = std::move(popupActionBuilder);
}

void PopupBoosterBase::ShowPrice() {
    if (txtPrice) txtPrice->SetText(PriceText(price));
}

void PopupBoosterBase::OnClick_ButtonGameCurrency() {
    Guarded([this] {
        GameMaster& master = *GameMaster::Instance();
        if (!master.GetUserProfile().TrySpendCoins(price)) return master.OpenShop();
        Finish(_actions.UseGameCurrencyAction);
    });
}

void PopupBoosterBase::OnClick_ButtonAds() {
    Guarded([this] {
        GameMaster::Instance()->Ads().ShowRewardedVideo(
            Weak(this, [this] { Finish(_actions.WatchAdsAction); }), nullptr);
    });
}

void PopupBoosterBase::OnClick_ButtonClose() {
    Guarded([this] { Finish(_actions.CloseAction); });
}

void PopupBoosterBase::Finish(const Action& action) {
    // An action that was not set is skipped, and the popup still closes.
    if (action) action();
    ClosePopup(false);
}
