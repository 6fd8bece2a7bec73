/*
 * Counts grants by the balance's remainder modulo five, in two independent ways. Each frame's
 * change on the screen must be a multiple of five or a possible sum of products, and the stored
 * balance must keep its lead over the payments that the ledger and the grant marks call settled.
 * Both rest on a package table that has been through MarkProducts.
 */
#include "soak/audits/purchase_audit.h"

#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "engine/core/json.h"
#include "engine/storage/install_settings.h"
#include "game/flow/game_master.h"
#include "game/monetisation/packages/package_data.h"
#include "hosts/common/directory_data_folder.h"
#include "services/local/store/store_ledger.h"
#include "soak/audits/stored_profile.h"

namespace {

constexpr int COIN_STEP = 5;

int Remainder(int value) {
    // In C++ the remainder of a negative value is not positive, so 5 is added: -3 gives -3, then
    // 2.
    return (value % COIN_STEP + COIN_STEP) % COIN_STEP;
}

/// The payments that no later start will grant.
int CountSettled(const KeyValueStore& store) {
    const StoreLedger ledger = StoreLedger::Load();
    const std::set<std::string> marks = ParseJson(store.Read("granted_transactions").value_or("[]"));
    int settled = static_cast<int>(ledger.paymentCount);
    // An unfinished payment counts as settled only if it is marked as granted: of 4 payments with
    // 2 unfinished, one of them marked, 3 are settled.
    for (const auto& [id, product] : ledger.unfinished) settled -= !marks.contains(id);
    return settled;
}

}  // namespace

PurchaseAudit::PurchaseAudit(const Harness& game, std::filesystem::path leadFile)
    : Audit(game), _grantSums(COIN_STEP), _leadFile(std::move(leadFile)) {
    if (const std::optional<std::string> lead = ReadFile(_leadFile)) _lead = std::stoi(*lead);
    // The table as the game is handed it, read here on its own.
    std::set<int> products;
    const nlohmann::json table = ParseJson(game.data.Read("PackagesData.dat").value());
    for (const nlohmann::json& row : table.at("Items")) {
        const std::string value = row.at("Value");
        // Takes the number between the two leading characters and the underscore: "G|1001_2" gives
        // 1001. Without an underscore the length is huge, and substr takes all that is left.
        products.insert(std::stoi(value.substr(2, value.find('_') - 2)));
    }
    _grantSums[0] = {0};
    for (size_t grants = 1; grants < _grantSums.size(); ++grants) {
        // With products of 1001 and 5001 coins, two grants may add 2002, 6002 or 10002.
        for (const int sum : _grantSums[grants - 1])
            for (const int coins : products) _grantSums[grants].insert(sum + coins);
    }
}

void PurchaseAudit::MarkProducts(EditableDataFolder& data) {
    constexpr const char* FILE = "PackagesData.dat";
    nlohmann::json table = ParseJson(data.Read(FILE).value());
    for (nlohmann::json& row : table.at("Items")) {
        const std::string value = row.at("Value");
        // Keeps the underscore and what follows it. The minimum makes this empty when there is
        // none, where substr would otherwise throw.
        const std::string boosters = value.substr(std::min(value.find('_'), value.size()));
        row["Value"] = fmt::format("G|{}{}", Bundle::Parse(value).Gold + 1, boosters);
    }
    data.files[FILE] = DumpJson(table);
}

void PurchaseAudit::CheckGrants() {
    // Those that fly to the counter are the player's already, as a save counts them.
    GameMaster& master = *GameMaster::Instance();
    const int coins = static_cast<int>(master.GetUserProfile().InGameCurrency() + master.CoinsInFlight());
    const std::optional<int> before = std::exchange(_coins, coins);
    // The first frame after a start or an account switch has nothing to compare with, and only
    // sets the balance.
    if (!before || coins == *before) return;
    // Fewer than five grants come in one frame, so the remainder counts them.
    const int grants = Remainder(coins - *before);
    // A rise of 1001 is one grant if a product holds that much, while a rise of 701 leaves the
    // same remainder and fails. A price of 300 leaves 0 and passes.
    if (grants > 0 && !_grantSums[grants].contains(coins - *before))
        throw DriveError("{} purchases were granted {} coins, from {} to {}", grants, coins - *before,
                         *before, coins);
}

void PurchaseAudit::OnFrame() {
    CheckGrants();
    const KeyValueStore& store = _game.Storage();
    std::optional<std::string> record = store.Read(InstallSettings::AppId());
    std::optional<std::string> marks = store.Read("granted_transactions");
    // The record is parsed again only when it or the marks have changed.
    if (record == _record && marks == _marks) return;
    _record = std::move(record);
    _marks = std::move(marks);
    const int coins = StoredProfile(store).ingameCurrency;
    const int settled = CountSettled(store);
    const int lead = Remainder(coins - settled);
    // The first changed record after an account switch sets a new lead instead of being checked:
    // 1203 coins after 1 payment give 2. The file is written only if the lead differs.
    if (std::exchange(_isOtherAccount, false) && std::exchange(_lead, lead) != lead)
        std::ofstream(_leadFile) << lead;
    if (lead != _lead)
        throw DriveError("a purchase was lost or granted twice: {} coins after {} purchases", coins, settled);
}

void PurchaseAudit::ExpectNoneWaiting() {
    const StoreLedger ledger = StoreLedger::Load();
    if (!ledger.unfinished.empty())
        throw DriveError("{} is paid for and has not been taken", ledger.unfinished.begin()->second);
}
