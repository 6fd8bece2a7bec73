#pragma once

#include <utility>

#include "engine/core/handle.h"
#include "engine/core/weak.h"
#include "engine/ui/label.h"
#include "game/framework/ui/ui_popup_base.h"

/// What a popup's buttons do, set one after another.
struct PopupActionBuilder {
    PopupActionBuilder& SetButtonUseGameCurrencyAction(Action action) {
        return Set(UseGameCurrencyAction, std::move(action));
    }
    PopupActionBuilder& SetButtonWatchAdsAction(Action action) {
        return Set(WatchAdsAction, std::move(action));
    }
    PopupActionBuilder& SetButtonCloseAction(Action action) { return Set(CloseAction, std::move(action)); }
    PopupActionBuilder& SetButtonTryAgainAction(Action action) {
        return Set(TryAgainAction, std::move(action));
    }
    PopupActionBuilder& SetButtonGiveUpAction(Action action) { return Set(GiveUpAction, std::move(action)); }
    PopupActionBuilder& SetLeaveAction(Action action) { return Set(LeaveAction, std::move(action)); }

    Action UseGameCurrencyAction, WatchAdsAction, CloseAction, TryAgainAction, GiveUpAction, LeaveAction;

private:
    PopupActionBuilder& Set(Action& slot, Action action) {
        slot = std::move(action);
        return *this;
    }
};

/// The base of a popup that offers something for coins or for a rewarded ad.
class PopupBoosterBase : public UIPopupBase {
public:
    void InitializePopup(PopupActionBuilder popupActionBuilder);
    /// Opens the shop when the coins are too few.
    void OnClick_ButtonGameCurrency();
    void OnClick_ButtonAds();
    void OnClick_ButtonClose();

    Handle<Label> txtPrice;

protected:
    /// Sets `price`.
    virtual void GetPrice() = 0;
    void ShowPrice();

    int price = 0;

private:
    void Finish(const Action& action);

    PopupActionBuilder _actions;
};
