/*
 * Lays out the shop by moving items from the view into the content of the scroll view, and passes
 * purchases made there on to the grants. Enabling indexes the items once and starts the short
 * layout in a popup or the full one elsewhere. Both are tasks that pause between items, so items
 * may be hidden or the view closed while they run. `_needReload` and the enabled state of
 * `scrollRect` decide whether a full layout runs. When the packs that remove ads go, the headings
 * and the best-value tag are worked out again.
 */
#include "game/monetisation/shop/shop_view.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/activity.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/ui/ui_popup.h"
#include "game/analytics/events/analytics.h"
#include "game/board/boosters/boosters_config.h"
#include "game/flow/game_master.h"
#include "game/framework/sound/sound_helper.h"
#include "game/framework/ui/ui_popup_base.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/monetisation/offers/special_offer_handler.h"
#include "game/monetisation/packages/packages_handler.h"
#include "game/monetisation/packages/product_names.h"
#include "game/monetisation/purchases/purchase_tracking.h"
#include "game/monetisation/shop/product_buttons.h"

using namespace ProductNames;
using Quendal::GameFramework::CompletedPurchase;
using Quendal::GameFramework::IAPHelper;

namespace Cellvane {

namespace {

/// Between two items of the popup, in milliseconds.
constexpr int DELAY_ANIM = 50;
/// The first items of the full list, which are in view, take twice as long.
constexpr int MAX_WAIT_ITEMS = 7;
constexpr std::array SHORT_LIST{"FreeCoin", SMALL_GOLDS, ShopView::MORE_OFFER_KEY};
constexpr std::array<std::string_view, 3> REMOVE_ADS_PACKS{REMOVE_ADS, DOUBLE_PACK, NO_ADS_BUNDLE};

TopOffersHandler* TopOffers() {
    const SpecialOfferHandler* offers = SpecialOfferHandler::Instance();
    return offers ? offers->topOffersHandler.Get() : nullptr;
}

bool IsAdTurnOff() {
    return GameMaster::Instance()->Ads().IsAdTurnOff();
}

bool IsTableLoaded() {
    const PackagesHandler* packages = PackagesHandler::Instance();
    // Without a handler there is nothing to wait for, so the layouts go on instead of waiting for
    // good.
    return !packages || packages->IsLoaded();
}

void TapHaptic() {
    SoundHelper::Instance().TriggerHaptic(HapticType::Light);
}

}  // namespace

bool ShopView::IsNoAdsPackage(std::string_view productName) {
    return IsOf(productName, REMOVE_ADS) || IsOf(productName, NO_ADS_BUNDLE);
}

double ShopView::ValuePerPrice(std::string_view productName) {
    const PackagesHandler* packages = PackagesHandler::Instance();
    const BoostersConfig* boosters = BoostersConfig::Instance();
    const std::optional<StorePrice> price = Use<StoreService>().PriceOf(productName);
    // Returns before the division when the price is missing or not positive. Otherwise, 500 coins
    // and 2 hammers at 100 coins each, for a price of 4, give (500 + 200) / 4 = 175.
    if (!packages || !boosters || !price || price->amount <= 0) return 0;
    const Bundle bundle = packages->GetBundle(productName);
    const auto worth = [boosters](BoosterType type, int amount) {
        const BoosterConfig* row = boosters->GetConfig(type);
        // A booster without a row counts for nothing, and a negative amount counts as 0, so
        // neither lowers the sum.
        return row ? static_cast<double>(row->Price) * std::max(amount, 0) : 0.0;
    };
    const double coins = std::max(bundle.Gold, 0);
    return (coins + worth(BoosterType::HAMMER, bundle.Hammer) + worth(BoosterType::SWAP, bundle.Swap) +
            worth(BoosterType::REFRESH, bundle.Refresh)) /
           price->amount;
}

void ShopView::OnEnable() {
    if (_items.empty()) IndexItems();
    if (TopOffersHandler* offers = TopOffers()) _topOffers = offers->GetOffers();
    if (isPopup) {
        _briefLayout = Spawn(ShowBriefInfoV2());
    } else {
        Spawn(ShowAll());
    }
    if (IsAdTurnOff()) DisableRemoveAdsPacks();
}

void ShopView::Start() {
    const GameMaster& master = *GameMaster::Instance();
    // A purchase can change which items may show, so the next ShowAll has to lay the list out
    // again.
    Listen(IAPHelper::Instance()->PurchaseCompletedEvent,
           [this](const CompletedPurchase&) { _needReload = true; });
    Listen(master.Purchases().OnRestoreCompleted, &ShopView::RestoreCompleted);
    Listen(master.Ads().onAdsTurnedOff, &ShopView::DisableRemoveAdsPacks);
}

void ShopView::IndexItems() {
    for (const Handle<SceneObject>& object : itemLists) {
        if (!object) continue;
        const auto* button = object->Get<IAPButton>();
        const std::string& key = button ? button->packageName : object->name;
        // The first object with a key wins. One with an empty key or a key already taken stays out
        // of the index, so the layouts do not see it.
        if (!key.empty() && !Find(key)) _items.push_back({key, object});
    }
}

SceneObject* ShopView::Find(std::string_view key) const {
    const auto item =
        std::find_if(_items.begin(), _items.end(), [key](const Item& entry) { return entry.key == key; });
    return item == _items.end() ? nullptr : item->object.Get();
}

Task<> ShopView::ShowBriefInfoV2() {
    // ShouldShowItem asks whether the table knows a product, so choosing items before it has
    // loaded would drop them.
    co_await WaitUntil(IsTableLoaded);
    if (SpecialOfferHandler::Instance()) co_await ShowTopOffers();
    for (const char* key : SHORT_LIST) {
        if (ShouldShowItem(key)) co_await ShowItem(Find(key));
    }
    MarkBestValue();
}

Task<> ShopView::ShowAll() {
    // A disabled scroll view means that another full layout is still running, and a cleared
    // `_needReload` that the last one still holds.
    if (!scrollRect->IsEnabled() || !_needReload) {
        scrollRect->ScrollTo(0);
        co_return;
    }
    const Activity activity;
    // The short layout may still be waiting between two items and would mix its own into this
    // list.
    _briefLayout.Cancel();
    scrollRect->ScrollTo(0);
    scrollRect->SetEnabled(false);
    // All items start inactive, because IsDue takes an active one as already revealed. That is
    // also how the loop below passes over the top offers shown before it.
    for (const Item& item : _items) {
        if (!item.object) continue;
        item.object->SetActive(false);
        item.object->SetParent(&Object());
    }
    co_await EndOfFrame();
    co_await WaitUntil(IsTableLoaded);
    co_await ShowTopOffers();

    int revealed = 0;
    for (size_t index = 0; index < _items.size(); ++index) {
        // Asked anew for each item, since the waits in between leave time for purchases and
        // restores to change the answer.
        if (!IsDue(index)) continue;
        // In a popup, items 1 to 7 wait 50 ms here and 50 ms more in ShowItem, 100 ms together;
        // from the eighth on only the 50 ms there remain.
        if (isPopup && ++revealed <= MAX_WAIT_ITEMS) co_await Delay(DELAY_ANIM);
        co_await ShowItem(_items[index].object);
    }
    // Anything hidden meanwhile may have left a heading bare.
    HideBareHeadings();
    MarkBestValue();
    scrollRect->SetEnabled(true);
    _needReload = false;
}

bool ShopView::IsHeading(const SceneObject* object) const {
    return std::any_of(headings.begin(), headings.end(),
                       [object](const Handle<SceneObject>& heading) { return heading.Get() == object; });
}

bool ShopView::IsDue(size_t index) const {
    const auto isDue = [this](const Item& item) {
        return item.key != MORE_OFFER_KEY && item.key != RESTORE_KEY && item.object &&
               !item.object->IsActiveSelf() && ShouldShowItem(item.key);
    };
    if (!isDue(_items[index])) return false;
    if (!IsHeading(_items[index].object.Get())) return true;
    // Looks ahead as far as the next heading. A heading whose items are all active already or not
    // allowed to show is passed over, even if the section after it has items due.
    for (size_t below = index + 1; below < _items.size() && !IsHeading(_items[below].object.Get()); ++below) {
        if (isDue(_items[below])) return true;
    }
    return false;
}

void ShopView::HideBareHeadings() {
    // In the order of the list as it stands, the top offers above all headings.
    SceneObject* bare = nullptr;
    // `bare` is the last visible heading that no visible item has followed yet. For heading A,
    // heading B, an item and heading C, A is hidden on reaching B, the item clears B, and C is
    // hidden after the loop.
    for (SceneObject* item : std::vector(scrollRect->content->Object().Children())) {
        if (!item->IsActiveSelf()) continue;
        if (bare && IsHeading(item)) bare->SetActive(false);
        bare = IsHeading(item) ? item : nullptr;
    }
    if (bare) bare->SetActive(false);
}

Task<> ShopView::ShowTopOffers() {
    int shown = 0;
    // A copy, since the view may be enabled again meanwhile.
    for (const std::string& name : std::vector(_topOffers)) {
        // Find comes first because ShouldShowItem can say yes to a name that has no item, which
        // would then count as shown.
        if (!Find(name) || !ShouldShowItem(name)) continue;
        ++shown;
        co_await ShowItem(Find(name));
        if (!Object().IsActiveInHierarchy()) co_return;
    }
    if (shown <= 1 && ShouldShowItem(FIND_BUNDLE_KEY)) co_await ShowItem(Find(FIND_BUNDLE_KEY));
}

Task<> ShopView::ShowItem(Handle<SceneObject> item) {
    // Find gives null for a key that is not in the index, so callers can pass its result on
    // untested.
    if (!item) co_return;
    const Activity activity;
    item->SetParent(&scrollRect->content->Object());
    // The handler is set before the item is activated, because enabling a button is what makes it
    // listen for completed purchases.
    if (auto* button = item->Get<IAPButton>()) {
        button->purchasedAction = Weak(this, IsNoAdsPackage(button->packageName) ? &ShopView::OnPurchaseNoAds
                                                                                 : &ShopView::OnPurchaseIAP);
    }
    item->SetActive(true);
    if (isPopup) co_await Delay(DELAY_ANIM);
}

bool ShopView::ShouldShowItem(std::string_view productName) const {
    // What the table does not know would be paid for nothing.
    SceneObject* item = Find(productName);
    if (item && item->Get<IAPButton>() && !IAPHelper::Instance()->KnowsContents(productName)) return false;
    if (IsAdTurnOff() && std::count(REMOVE_ADS_PACKS.begin(), REMOVE_ADS_PACKS.end(), productName) > 0)
        return false;
    const TopOffersHandler* offers = TopOffers();
    if (!offers) return true;
    if (productName == BEGINNER_BUNDLE) return offers->CanShowBeginnerBundle();
    if (productName == DAILY_OFFER) return offers->CanShowDailyOffer();
    if (productName == WEEKLY_BUNDLE) return offers->CanShowWeeklyBundle();
    // Names without a rule of their own, headings among them, pass; a no-ads pack also needs the
    // consent of the offers.
    return !IsNoAdsPackage(productName) || offers->CanShowNoAdsPack();
}

void ShopView::DisableRemoveAdsPacks() {
    for (const std::string_view key : REMOVE_ADS_PACKS) {
        if (SceneObject* item = Find(key)) item->SetActive(false);
    }
    // A full layout that is under way does so when it ends.
    if (!scrollRect->IsEnabled()) return;
    HideBareHeadings();
    MarkBestValue();
}

void ShopView::MarkBestValue() {
    std::vector<IAPButton*> cards;
    IAPButton* best = nullptr;
    // Starting from 0 with a strict comparison, a card of unknown value cannot win. Values of 100,
    // 120 and 120 tag the second card; if all are 0, none is best and each card shows its own tag.
    double bestValue = 0;
    for (SceneObject* item : scrollRect->content->Object().Children()) {
        IAPButton* card = item->IsActiveSelf() ? item->Get<IAPButton>() : nullptr;
        if (!card || !card->bestValueTag) continue;
        cards.push_back(card);
        // The first of equals, from the top.
        if (const double value = ValuePerPrice(card->packageName); value > bestValue) {
            bestValue = value;
            best = card;
        }
    }
    for (IAPButton* card : cards) {
        card->bestValueTag->SetActive(card == best);
        if (card->tag) card->tag->SetActive(card != best);
    }
}

void ShopView::OnPurchaseIAP(const std::string& productName, IAPButton& button) {
    PurchaseGrants& grants = IAPHelper::Instance()->Grants();
    // A BundlePackage is a CoinPackage too, so its coins also fly from the card. Other buttons
    // grant without a source.
    if (const auto* coins = dynamic_cast<const CoinPackage*>(&button))
        return grants.Grant(productName, coins->GetCoinPosition());
    if (PackagesHandler::Instance()->GetCoinAmount(productName) > 0)
        Log::Warning("Something wrong with package: {}", productName);
    grants.Grant(productName);
}

void ShopView::OnPurchaseNoAds(const std::string& productName, IAPButton& button) {
    // What was paid for does not wait for a restore; only the list does.
    OnPurchaseIAP(productName, button);
    Spawn(DisableRemoveAdsPacksAfterRestore());
}

Task<> ShopView::DisableRemoveAdsPacksAfterRestore() {
    if (_restore == RestoreState::RESTORING) {
        Log::Debug("Waiting for Restore...");
        // Either outcome of the restore ends the wait, and the packs are hidden even when it
        // failed.
        co_await WaitUntil([this] { return _restore != RestoreState::RESTORING; });
    }
    DisableRemoveAdsPacks();
}

void ShopView::TrackingSourceItem(std::string_view itemId, int amount, std::string_view location) {
    RozovezEver::Analytics::LogSourceItem(itemId, amount, location);
}

void ShopView::OnMoreOffersPressed() {
    // The flag is not set back, so the full list can be opened this way once in the life of the
    // view.
    if (std::exchange(_isMoreActive, true)) return;
    TapHaptic();
    Spawn(ShowAll());
}

void ShopView::OnRestoreButtonPressed() {
    TapHaptic();
    // The lock is shared with Hide, so while one of the two is pending the other gives its haptic
    // and does nothing more.
    if (!std::exchange(_lockAction, true)) Spawn(RequestRestore());
}

Task<> ShopView::RequestRestore() {
    const Activity activity;
    IAPHelper& store = *IAPHelper::Instance();
    // Set before the request, so that an answer arriving within the call is not overwritten by
    // RESTORING.
    if (store.IsInitialized()) _restore = RestoreState::RESTORING;
    store.RestorePurchase();
    co_await Delay(UIPopupBase::DELAY_BUTTON);
    _lockAction = false;
}

void ShopView::RestoreCompleted(bool success) {
    _restore = success ? RestoreState::RESTORE_SUCCESS : RestoreState::NOT_RESTORE;
    if (!success) {
        Log::Debug("Restore Disable Remove Ads Packs Failed");
    } else if (IsAdTurnOff()) {
        // A restore that succeeds without turning ads off leaves the list as it is.
        Log::Debug("Restore Disable Remove Ads Packs");
        DisableRemoveAdsPacks();
    }
}

void ShopView::Hide() {
    TapHaptic();
    if (!std::exchange(_lockAction, true)) Spawn(CloseSoon());
}

Task<> ShopView::CloseSoon() {
    const Activity activity;
    co_await Delay(UIPopupBase::DELAY_BUTTON);
    if (auto* popup = Object().Get<UIPopup>()) popup->Hide();
}

}  // namespace Cellvane
