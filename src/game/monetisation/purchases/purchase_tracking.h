#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/monetisation/purchases/iap_helper.h"

/// Passes every purchase on to the offers, analytics and attribution. It is `GameMaster::Purchases()`.
class PurchaseTracking : public Component {
public:
    /// Starts to listen, before any shop or button does.
    void Initialize();
    /// Lets the purchase service use the loading view.
    void RegisterIAPEvents();

    /// A restore has ended; with whether it succeeded.
    Event<bool> OnRestoreCompleted;
    /// The attribution service's token for purchases.
    std::string android_IAP_ID;

private:
    void OnPurchaseProductCompleted(const Quendal::GameFramework::CompletedPurchase& purchase);
    void OnPurchasePaid(const Quendal::GameFramework::CompletedPurchase& purchase);
};
