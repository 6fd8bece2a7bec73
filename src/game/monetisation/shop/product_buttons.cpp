/*
 * Fills the labels of product cards from the package table when they are enabled, and lets a
 * button outside the shop claim its own purchase. Each OnEnable calls that of its base class,
 * which shows the price and starts to listen.
 */
#include "game/monetisation/shop/product_buttons.h"

#include "engine/core/log.h"
#include "game/monetisation/offers/special_offer_handler.h"
#include "game/monetisation/packages/packages_handler.h"
#include "game/monetisation/shop/shop_view.h"

namespace Cellvane {

void CoinPackage::OnEnable() {
    IAPButton::OnEnable();
    if (coinAmount)
        coinAmount->SetText(std::to_string(PackagesHandler::Instance()->GetCoinAmount(packageName)));
}

void BundlePackage::OnEnable() {
    CoinPackage::OnEnable();
    SetValue();
}

void BundlePackage::SetValue() {
    const Bundle bundle = PackagesHandler::Instance()->GetBundle(packageName);
    if (coinAmount) coinAmount->SetText(std::to_string(bundle.Gold));
    const std::array counts{bundle.Refresh, bundle.Hammer, bundle.Swap};
    // Both arrays keep the order refresh, hammer, swap: a bundle with 2, 0 and 1 of them reads x2,
    // x0, x1.
    for (size_t i = 0; i < amounts.size(); ++i) {
        if (amounts[i]) amounts[i]->SetText(fmt::format("x{}", counts[i]));
    }
}

void RemoveAdsPackage::OnEnable() {
    Log::Debug("IAP ----- packageName: {}", packageName);
    IAPButton::OnEnable();
}

void NoAdsPackage::SetDelay() {
    if (auto* offers = SpecialOfferHandler::Instance()) offers->StartDelayNoAds();
}

}  // namespace Cellvane

bool StandaloneIAPButton::IsADSPackageI() const {
    return Cellvane::ShopView::IsNoAdsPackage(packageName);
}

void StandaloneIAPButton::Start() {
    // Chosen once from the name, so `packageName` has to be set before Start; a later change keeps
    // the old handler.
    purchasedAction = Weak(
        this, IsADSPackageI() ? &StandaloneIAPButton::OnPurchaseNoAds : &StandaloneIAPButton::OnPurchaseIAP);
}

void StandaloneIAPButton::OnPurchaseIAP(const std::string& productName, IAPButton& /*button*/) {
    const int gold = PackagesHandler::Instance()->GetCoinAmount(productName);
    if (gold > 0) Log::Warning("getcoin {}", gold);
    // Passes no coin source, so the coins go straight to the profile.
    Quendal::GameFramework::IAPHelper::Instance()->Grants().Grant(productName);
}

void StandaloneIAPButton::OnPurchaseNoAds(const std::string& productName, IAPButton& button) {
    OnPurchaseIAP(productName, button);
    Object().SetActive(false);
}
