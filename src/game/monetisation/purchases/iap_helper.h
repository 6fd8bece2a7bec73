#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/task.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"
#include "game/monetisation/purchases/iap_handler.h"
#include "game/monetisation/purchases/purchase_grants.h"
#include "services/store/store_service.h"

namespace Quendal::GameFramework {

/// A purchase as its listeners hear of it. Without a known price, that is 0 "N/A".
struct CompletedPurchase {
    StoreTransaction transaction;
    double price = 0;
    std::string currency = "N/A";

    const std::string& ProductName() const { return transaction.product.name; }
};

/// The one way to the store. A paid transaction is finished only when its contents are on the device's
/// storage; until then the store delivers it again at every start.
class IAPHelper : public SingletonMonoNoAutoGen<IAPHelper> {
public:
    /// Only the first call counts.
    void Init();
    bool IsInitialized() const;
    /// Whether the store has answered Init, for better or worse.
    bool IsInitializeCallbackDone() const { return _isCallbackReturn; }

    // These two do nothing until the store is initialised. Nor is a product bought whose contents are not
    // known, since it would be paid for nothing.
    void PurchaseItem(const std::string& productName);
    void RestorePurchase();
    /// For developer mode: grants and announces the product without the store, and removes no ads. Refused
    /// unless the store is one for testing.
    void SimulatePurchase(const std::string& productName);

    /// "..." while no price is known.
    std::string GetLocalizationPrice(std::string_view productName) const;
    const StoreProduct* GetProduction(std::string_view productName) const;
    /// How many times the names of products have been compared in this run, which grows with the catalogue
    /// and no faster.
    static uint64_t NamesCompared();
    /// Whether the package table has loaded and says what the product holds, so that it may be offered.
    bool KnowsContents(std::string_view productName) const;
    /// Tells the handler of all that the player owns, until it has once found something. Grants no contents.
    void StartCheckingOwnProducts();
    void ShowLoading(bool show);

    PurchaseGrants& Grants() { return _grants; }

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    /// Once for each transaction. A listener may have its contents granted its own way: see PurchaseGrants.
    /// What its listeners tell analytics and attribution waits in the save's outbox (SaveStore::Outbox) and
    /// goes out once the grant is stored, since a grant that the process loses comes again.
    Event<const CompletedPurchase&> PurchaseCompletedEvent;
    /// Follows it for a purchase that was really paid, in the same way.
    Event<const CompletedPurchase&> PurchasedEventForTracking;
    std::function<void(bool)> activeLoadingEvent;

    Handle<IAPHandler> handler;
    bool enable_log = false;

private:
    Task<> InitStoreServices();
    void OnInitialized();
    void OnInitializedFailed();

    /// Shows the loading view until the store answers, or has kept silent for too long.
    Task<> AwaitStore();
    void OnPurchaseCompleted(const StoreTransaction& transaction);
    Task<> Settle(StoreTransaction transaction);
    void Grant(const StoreTransaction& transaction);
    void OnPurchaseFailed(const StoreProduct& product, const std::string& error);
    void OnRestoreCompleted();
    void PrintLog(std::string_view line) const;

    /// Counts its comparisons.
    struct SameName {
        bool operator()(const std::string& one, const std::string& other) const;
    };

    std::vector<StoreProduct> _products;
    /// Where each product is in `_products`.
    std::unordered_map<std::string, size_t, std::hash<std::string>, SameName> _productIndex;
    PurchaseGrants _grants;
    bool _isLoadingShown = false;
    bool _isInitCalled = false;
    bool _isCallbackReturn = false;
    bool _isCheckingOwnProduct = false;
};

}  // namespace Quendal::GameFramework
