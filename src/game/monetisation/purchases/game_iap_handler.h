#pragma once

#include "game/monetisation/purchases/iap_handler.h"

namespace RozovezEver {

/// Removes ads for the products that promise it, and reports how purchases and restores ended.
class GameIAPHandler : public Quendal::GameFramework::IAPHandler {
public:
    void PurchaseComplete(const StoreProduct& product) override;
    void PurchaseFailed(const StoreProduct& product, const std::string& error) override;
    void RestoreCompleted() override;
    void RestoreFailed() override;
    void PurchaseDeferredHandler(const StoreProduct& product) override;
    void PromotionalPurchaseInterceptedHandler(const StoreProduct& product) override;
};

}  // namespace RozovezEver
