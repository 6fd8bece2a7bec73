#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/local/store/store_ledger.h"
#include "services/local/test_overlay.h"
#include "services/store/store_service.h"

/// A store that takes no money. It sells what the data folder's store_catalog.json lists, on a sheet of the
/// test overlay, and keeps its ledger on the device. A payment counts from the moment it is in the ledger.
class LocalStore : public StoreService {
public:
    LocalStore();

    const std::vector<StoreProduct>& Products() const override { return _products; }
    void InitializeServices(std::function<void(bool)> done) override;
    void InitializePurchasing() override;
    bool IsInitialized() const override { return _isInitialized; }
    bool IsForTesting() const override { return true; }
    std::optional<StorePrice> PriceOf(std::string_view productName) const override;
    bool IsOwned(std::string_view productName) const override;
    void Purchase(std::string_view productName) override;
    void Finish(std::string transactionId, Action finished) override;
    void Restore() override;

private:
    /// A product that the catalogue lacks has only its name.
    StoreProduct Find(std::string_view productName) const;
    /// Changes the ledger if the change can be stored, and answers whether it was.
    bool Amend(const std::function<void(StoreLedger&)>& change);
    void Open();
    void OfferSheet(const StoreProduct& product);
    void OnChoice(const StoreProduct& product, TestOverlay::Choice choice);
    void Deliver(const std::string& transactionId, const std::string& productName) const;

    std::vector<StoreProduct> _products;
    std::map<std::string, StorePrice, std::less<>> _prices;
    /// What the sheet calls each product.
    std::map<std::string, std::string> _titles;
    StoreLedger _ledger;
    bool _isInitialized = false;
};
