#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/weak.h"

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// An entry of the store's catalogue. The game knows it by its name, the store by its id.
struct StoreProduct {
    std::string name;
    std::string id;
    ProductType type = ProductType::Consumable;
};

/// A price in the player's currency.
struct StorePrice {
    std::string text;
    double amount = 0;
    std::string isoCurrencyCode;
};

/// A payment that the store has taken, with its receipt.
struct StoreTransaction {
    StoreProduct product;
    std::string id;
    std::string purchaseToken;
    std::string receipt;
};

/// In-app purchases. No event is raised inside the call that causes it.
class StoreService {
public:
    virtual ~StoreService() = default;

    virtual const std::vector<StoreProduct>& Products() const = 0;

    /// Starts the account layer that purchasing stands on, and tells `done` whether that worked.
    virtual void InitializeServices(std::function<void(bool)> done) = 0;
    virtual void InitializePurchasing() = 0;
    virtual bool IsInitialized() const = 0;

    /// Whether the store takes no money, being one for tests. Only then does developer mode hand out products
    /// without a purchase. A store that can take a payment answers false, which is the default.
    virtual bool IsForTesting() const { return false; }

    virtual std::optional<StorePrice> PriceOf(std::string_view productName) const = 0;
    virtual bool IsOwned(std::string_view productName) const = 0;

    virtual void Purchase(std::string_view productName) = 0;
    /// Tells the store that the player has what they paid for. Once `finished` has run, the transaction is
    /// never delivered again.
    virtual void Finish(std::string transactionId, Action finished) = 0;
    /// Brings IsOwned up to date with the player's account.
    virtual void Restore() = 0;

    Event<> onInitialized;
    Event<> onInitializeFailed;
    /// Raised when the player has paid, and again at every start until the transaction is finished.
    Event<const StoreTransaction&> onPurchaseCompleted;
    /// With the error, which is empty when the player cancelled.
    Event<const StoreProduct&, const std::string&> onPurchaseFailed;
    /// The purchase waits for someone's approval, and may complete at any later time.
    Event<const StoreProduct&> onPurchaseDeferred;
    /// The player began a purchase on the store's own page.
    Event<const StoreProduct&> onPromotionalPurchaseIntercepted;
    Event<> onRestoreCompleted;
    Event<> onRestoreFailed;
};
