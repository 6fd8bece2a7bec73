#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

/// What the local store knows of the player's account. Products are known by name.
struct StoreLedger {
    static StoreLedger Load();
    [[nodiscard]] bool Save() const;

    /// Enters a payment, and answers its transaction id.
    std::string AddPayment(const std::string& productName, bool staysOwned);

    uint64_t paymentCount = 0;
    std::set<std::string> owned;
    /// The product of each transaction that is paid and not yet finished.
    std::map<std::string, std::string> unfinished;
    /// Purchases that the next start pays for.
    std::vector<std::string> deferred;
};
