/*
 * Hands out what a purchase contains and keeps the ids of the transactions already granted. A
 * delivery parks the product's name and its optional transaction id in `_due`, runs the callback
 * and then calls Grant itself. The first matching Grant empties `_due`, so the later one returns
 * at once. Load has to come before IsGranted is asked, or grants of earlier sessions are not
 * known.
 */
#include "game/monetisation/purchases/purchase_grants.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/storage/save_store.h"
#include "game/analytics/events/analytics.h"
#include "game/flow/game_master.h"
#include "game/monetisation/packages/packages_handler.h"

namespace {

constexpr std::string_view GRANTED_KEY = "granted_transactions";

void CheckTrackSourceEvent(const std::string& productName, const std::string& transactionId, int amount) {
    // A product without coins, such as one of boosters alone, leaves no report.
    if (amount > 0) RozovezEver::Analytics::LogSourceItem("GOLD", amount, productName, transactionId);
}

}  // namespace

bool PurchaseGrants::IsReady() {
    return PackagesHandler::Instance()->IsLoaded() && GameMaster::Instance()->GetUserProfile().IsOldUser();
}

bool PurchaseGrants::KnowsContents(const StoreProduct& product) {
    // With an empty table a product that is not consumable is unknown too, unless HasPackage finds
    // it; one row of another product is enough to make it known.
    const PackagesHandler& packages = *PackagesHandler::Instance();
    // What stays owned is worth having without a row of its own.
    return packages.HasPackage(product.name) ||
           (product.type != ProductType::Consumable && packages.Count() > 0);
}

void PurchaseGrants::Load() {
    _granted = SaveStore::Load<std::set<std::string>>(GRANTED_KEY).value_or(std::set<std::string>());
}

void PurchaseGrants::Forget(const std::string& transactionId) {
    // An id that is not in the set changes nothing, so nothing is staged for it.
    if (_granted.erase(transactionId) > 0) StageMarks();
}

void PurchaseGrants::Deliver(const StoreTransaction& transaction, const Action& announce) {
    Run({transaction.product.name, transaction.id}, announce);
}

void PurchaseGrants::DeliverUnpaid(const std::string& productName, const Action& announce) {
    Run({productName, std::nullopt}, announce);
}

void PurchaseGrants::Run(const Due& due, const Action& announce) {
    // A grant that the process loses comes again, and what it tells waits until it is stored.
    const SaveStore::Outbox outbox;
    // Set before the callback, because Grant ignores a call while nothing is due or another
    // product is.
    _due = due;
    announce();
    Grant(due.productName);
}

void PurchaseGrants::Grant(std::string_view productName, std::optional<Vec3> coinSource) {
    using Cellvane::BoosterType;
    if (!_due || _due->productName != productName) return;
    // Emptied before anything is handed out, so that a further Grant during this one finds nothing
    // due.
    const Due due = *std::exchange(_due, std::nullopt);
    const Bundle bundle = PackagesHandler::Instance()->GetBundle(due.productName);
    GameMaster& master = *GameMaster::Instance();
    UserProfile& profile = master.GetUserProfile();
    if (due.transactionId) CheckTrackSourceEvent(due.productName, *due.transactionId, bundle.Gold);

    // The contents mark the profile dirty, so any commit from here on carries them with the mark.
    if (coinSource && bundle.Gold > 0) {
        master.SpawnCoin(bundle.Gold, *coinSource);
    } else {
        profile.AddCoins(bundle.Gold);
    }
    if (bundle.Refresh > 0) profile.ChangeBoosterAmount(BoosterType::REFRESH, bundle.Refresh);
    if (bundle.Hammer > 0) profile.ChangeBoosterAmount(BoosterType::HAMMER, bundle.Hammer);
    if (bundle.Swap > 0) profile.ChangeBoosterAmount(BoosterType::SWAP, bundle.Swap);

    // A delivery without an id ends here, with its contents in the profile and no mark to stage.
    if (!due.transactionId) return;
    _granted.insert(*due.transactionId);
    StageMarks();
}

void PurchaseGrants::StageMarks() const {
    SaveStore::Stage(GRANTED_KEY, _granted);
}
