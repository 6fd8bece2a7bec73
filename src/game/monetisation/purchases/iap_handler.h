#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/store/store_service.h"

namespace Quendal::GameFramework {

/// Receives the results of IAPHelper.
class IAPHandler : public Component {
public:
    /// The product was bought, or found to be owned.
    virtual void PurchaseComplete(const StoreProduct& product) = 0;
    virtual void PurchaseFailed(const StoreProduct& product, const std::string& error) = 0;
    virtual void RestoreCompleted() = 0;
    virtual void RestoreFailed() = 0;
    virtual void PurchaseDeferredHandler(const StoreProduct& product) = 0;
    virtual void PromotionalPurchaseInterceptedHandler(const StoreProduct& product) = 0;
};

}  // namespace Quendal::GameFramework
