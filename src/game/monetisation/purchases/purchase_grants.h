#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "services/store/store_service.h"

/// Gives the player the contents of each transaction exactly once.
///
/// The contents and the mark that the transaction was granted reach the storage in one commit, so it holds
/// both or neither. The mark is dropped when the store has confirmed that the transaction will not come
/// again.
class PurchaseGrants {
public:
    /// Whether the package table has loaded and the player's record is past its first setting up.
    static bool IsReady();
    /// False when granting would give nothing for the money, because the table lacks the product.
    static bool KnowsContents(const StoreProduct& product);

    void Load();
    bool IsGranted(const std::string& transactionId) const { return _granted.count(transactionId) > 0; }
    void Forget(const std::string& transactionId);

    /// Runs `announce`, in which the first call of Grant for the product hands out its contents. If there is
    /// none, they are granted afterwards. The caller commits.
    void Deliver(const StoreTransaction& transaction, const Action& announce);
    /// The same without a transaction, and so without a mark or a report.
    void DeliverUnpaid(const std::string& productName, const Action& announce);
    /// Does nothing outside a delivery of the product. With `coinSource`, the coins fly from there.
    void Grant(std::string_view productName, std::optional<Vec3> coinSource = std::nullopt);

private:
    struct Due {
        std::string productName;
        std::optional<std::string> transactionId;
    };

    void Run(const Due& due, const Action& announce);
    void StageMarks() const;

    std::set<std::string> _granted;
    std::optional<Due> _due;
};
