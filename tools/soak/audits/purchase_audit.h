#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "soak/audits/audit.h"

/// Every paid purchase is granted once, in every state of the storage.
///
/// All that the game pays out or charges is a multiple of five coins. Here each product holds one coin more
/// than that, so the balance's remainder counts the grants, whatever else the player earns and spends. In the
/// frame of a grant the balance must also have grown by exactly what the products granted hold, no more and
/// no less, and in the stored record the remainder must stay as far ahead of the settled payments as it was.
class PurchaseAudit : public Audit {
public:
    static constexpr const char* LEAD_FILE = "purchase lead";

    /// The lead is kept in `leadFile`, for the processes that come after on the same device.
    PurchaseAudit(const Harness& game, std::filesystem::path leadFile);

    /// Adds the odd coin to each product of the package table.
    static void MarkProducts(EditableDataFolder& data);

    void OnStarted() override { _coins.reset(); }
    void OnFrame() override;
    void OnAccountSwitch() override {
        _isOtherAccount = true;
        _coins.reset();
    }

    /// Throws when the store still waits for the game to take a purchase.
    static void ExpectNoneWaiting();

private:
    /// Throws unless the balance on the screen has changed since the last frame by a multiple of five coins,
    /// or by exactly what that many grants hold.
    void CheckGrants();

    /// What a frame of one to four grants may add: the sums of that many products' coins, by their count.
    std::vector<std::set<int>> _grantSums;
    /// On the screen, in the last frame.
    std::optional<int> _coins;
    /// As stored when they were last counted.
    std::optional<std::string> _record, _marks;
    std::filesystem::path _leadFile;
    /// What the balance's remainder is ahead of the grants: nothing, until another account's takes its place.
    int _lead = 0;
    bool _isOtherAccount = false;
};
