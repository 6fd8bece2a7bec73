/*
 * Runs a product button from its price to its fade. Enabling starts a task that waits for the
 * store and then fills in the price, and subscribes to completed purchases; disabling cancels the
 * price and fade tasks. A press passes its checks, locks the button and hands the product to the
 * store, whose result comes back through the event and not through the task that asked for it.
 */
#include "game/monetisation/shop/iap_button.h"

#include <algorithm>
#include <utility>

#include "engine/core/activity.h"
#include "engine/core/waits.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game_master.h"
#include "game/framework/sound/sound_helper.h"
#include "game/framework/ui/ui_popup_base.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/online/network/network_check.h"

using Quendal::GameFramework::CompletedPurchase;
using Quendal::GameFramework::IAPHelper;

namespace Cellvane {

void IAPButton::OnEnable() {
    if (!_getPriceTask.IsRunning()) _getPriceTask = Spawn(ShowPrice());
    if (IAPHelper* store = IAPHelper::Instance())
        ListenWhileEnabled(store->PurchaseCompletedEvent, &IAPButton::PurchaseIAPComplete);
}

void IAPButton::OnDisable() {
    _getPriceTask.Cancel();
    _hideTask.Cancel();
}

Task<> IAPButton::ShowPrice() {
    if (moneyPrice) moneyPrice->SetText("...");
    const Handle<IAPHelper> store = IAPHelper::Instance();
    // The handle is tested on each poll, so the wait also ends when there is no store, and the
    // label then keeps its dots.
    co_await WaitUntil([store] { return !store || store->IsInitialized(); });
    if (store && moneyPrice) moneyPrice->SetText(store->GetLocalizationPrice(packageName));
}

void IAPButton::OnButtonPressed() {
    SoundHelper::Instance().TriggerHaptic(HapticType::Light);
    const IAPHelper& store = *IAPHelper::Instance();
    if (!store.IsInitialized() || !store.KnowsContents(packageName) || _lockButton) return;
    GameMaster& master = *GameMaster::Instance();
    if (master.Network().HasInternetConnection()) {
        Spawn(Purchase());
    } else {
        master.ShowInfoPopup("No Internet", "Please connect to internet and try again");
    }
}

Task<> IAPButton::Purchase() {
    const Activity activity;
    _lockButton = true;
    co_await Delay(UIPopupBase::DELAY_BUTTON);
    GameMaster::Instance()->Ads().SetLegalPauseGame();
    if (GameMaster::Instance()->Developer().GrantsPurchases()) {
        IAPHelper::Instance()->SimulatePurchase(packageName);
    } else {
        IAPHelper::Instance()->PurchaseItem(packageName);
    }
    co_await Delay(UIPopupBase::DELAY_BUTTON);
    // A fade that has advanced keeps the lock, so a card on its way out cannot be bought again.
    _lockButton = _hideTicker > 0;
}

void IAPButton::PurchaseIAPComplete(const CompletedPurchase& purchase) {
    if (purchase.ProductName() == packageName && purchasedAction) purchasedAction(packageName, *this);
}

void IAPButton::Hide(Action done) {
    // Without a canvas group there is nothing to fade, so the object goes at once and `done` runs
    // before this returns.
    auto* group = Object().Get<CanvasGroup>();
    if (!group) {
        Object().SetActive(false);
        if (done) done();
        return;
    }
    _lockButton = true;
    _hideTask.Cancel();
    _hideTask = Spawn(FadeOut(group, std::move(done)));
}

Task<> IAPButton::FadeOut(Handle<CanvasGroup> group, Action done) {
    constexpr float HIDE_SECONDS = 0.3f;
    const Activity activity;
    // The ticker is a member that is not set back, so a second Hide goes on from where the first
    // stopped. After 0.15 s of the 0.3 s the alpha is 0.5.
    while (_hideTicker < HIDE_SECONDS) {
        co_await NextFrame();
        _hideTicker += Time::Delta();
        if (group && group->Alpha() > 0) group->SetAlpha(1 - std::min(1.0f, _hideTicker / HIDE_SECONDS));
    }
    if (done) done();
}

}  // namespace Cellvane
