#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/monetisation/packages/package_data.h"
#include "game/monetisation/shop/iap_button.h"

namespace Cellvane {

/// A product button that shows its coins, and knows from where they fly.
class CoinPackage : public IAPButton {
public:
    Vec3 GetCoinPosition() const { return coinPosition ? coinPosition->Position() : Vec3(0); }

    void OnEnable() override;

    Handle<Label> coinAmount;
    Handle<SceneObject> coinPosition;
};

/// A coin package that also shows its boosters.
class BundlePackage : public CoinPackage {
public:
    void SetValue();

    void OnEnable() override;

    /// For refreshes, hammers and swaps. Any may be absent.
    std::array<Handle<Label>, 3> amounts;
};

/// The button of the product that only removes ads.
class RemoveAdsPackage : public IAPButton {
public:
    void OnEnable() override;
};

/// The button of the no-ads offer.
class NoAdsPackage : public RemoveAdsPackage {
public:
    /// Keeps the offer away for its delay.
    void SetDelay();
};

}  // namespace Cellvane

/// A product button outside the shop. Its coins arrive at once, and one that sells the removal of ads goes
/// away when it has.
class StandaloneIAPButton : public Cellvane::IAPButton {
public:
    bool IsADSPackageI() const;

    void Start() override;

private:
    void OnPurchaseIAP(const std::string& productName, IAPButton& button);
    void OnPurchaseNoAds(const std::string& productName, IAPButton& button);
};
