/*
 * Connects the game with the store: starts it, sends purchases and restores, and settles what
 * comes back. A paid transaction goes from OnPurchaseCompleted to Settle, which grants it if it
 * has not been granted, waits for the save and only then finishes it with the store. Owned
 * products take a separate path through StartCheckingOwnProducts, which informs the handler alone.
 * AwaitStore and the store's callbacks share _isLoadingShown, so a callback that clears it also
 * ends the wait. Init has to run before the rest is of use.
 */
#include "game/monetisation/purchases/iap_helper.h"

#include <utility>

#include "engine/core/activity.h"
#include "engine/core/future.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/storage/install_settings.h"
#include "engine/storage/save_store.h"
#include "game/flow/game_master.h"
#include "game/monetisation/packages/packages_handler.h"

namespace Quendal::GameFramework {

namespace {

/// Game time, which stands still under the store's sheet.
constexpr double STORE_ANSWER_SECONDS = 10;

StoreService& Store() {
    return Use<StoreService>();
}

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Kept per run and outside IAPHelper, so the static NamesCompared can read it without an instance.
struct NameComparisons {
    uint64_t count = 0;
};

}  // namespace

void IAPHelper::OnEnable() {
    StoreService& store = Store();
    ListenWhileEnabled(store.onPurchaseCompleted, &IAPHelper::OnPurchaseCompleted);
    ListenWhileEnabled(store.onPurchaseFailed, &IAPHelper::OnPurchaseFailed);
    ListenWhileEnabled(store.onRestoreCompleted, &IAPHelper::OnRestoreCompleted);
    ListenWhileEnabled(store.onRestoreFailed, [this] {
        ShowLoading(false);
        if (handler) handler->RestoreFailed();
    });
    ListenWhileEnabled(store.onPurchaseDeferred, [this](const StoreProduct& product) {
        ShowLoading(false);
        if (handler) handler->PurchaseDeferredHandler(product);
    });
    // Leaves the loading view alone, since this is not the answer to a request that AwaitStore is
    // waiting for.
    ListenWhileEnabled(store.onPromotionalPurchaseIntercepted, [this](const StoreProduct& product) {
        if (handler) handler->PromotionalPurchaseInterceptedHandler(product);
    });
}

// Coming back to the game repeats the check of owned products, which ends at once if an earlier
// one found something.
void IAPHelper::OnApplicationPause(bool paused) {
    if (!paused && IsInitialized()) StartCheckingOwnProducts();
}

void IAPHelper::Init() {
    // Marks the call and tests the old value in one step, so a second call cannot add listeners or
    // start the services again.
    if (std::exchange(_isInitCalled, true)) return;
    PrintLog("IAP ------- Init IAP called");
    // The first entry of a name counts.
    for (const StoreProduct& product : Store().Products()) {
        // The size before the push is the position the product will get. A catalogue of A, B, A
        // gives A at 0 and B at 1, and the last A is skipped.
        if (!_productIndex.emplace(product.name, _products.size()).second) continue;
        PrintLog(fmt::format("IAP --- Add Product: {} with id: {}", product.name, product.id));
        _products.push_back(product);
    }
    _grants.Load();
    // Both listeners are attached before the services start, so an early answer still finds them.
    Listen(Store().onInitialized, &IAPHelper::OnInitialized);
    Listen(Store().onInitializeFailed, &IAPHelper::OnInitializedFailed);
    Spawn(InitStoreServices());
}

// The future turns the store's callback into something to wait for. Purchasing is set up only when
// the services report true.
Task<> IAPHelper::InitStoreServices() {
    const Future<bool> started;
    Store().InitializeServices(started.Setter());
    if (co_await started.Get()) Store().InitializePurchasing();
}

bool IAPHelper::IsInitialized() const {
    return Store().IsInitialized();
}

void IAPHelper::OnInitialized() {
    PrintLog("IAP ------- Initialized IAP done");
    _isCallbackReturn = true;
    if (IsInitialized()) StartCheckingOwnProducts();
}

// A failure is an answer too: IsInitializeCallbackDone becomes true, so code that waits for it can
// go on.
void IAPHelper::OnInitializedFailed() {
    _isCallbackReturn = true;
    PrintLog("IAP ------- Initialized IAP failed!");
}

// The flag means that a pass has found something, not that one is running. It is read before the
// loop and set inside it, so with two owned products the handler hears of both, and later calls
// return at once. A pass that finds nothing leaves it false, and the next resume or restore looks
// again.
void IAPHelper::StartCheckingOwnProducts() {
    PrintLog(fmt::format("IAP ------- StartCheckingOwnProducts: {}", TrueOrFalse(_isCheckingOwnProduct)));
    if (_isCheckingOwnProduct) return;
    for (const StoreProduct& product : _products) {
        PrintLog(fmt::format("IAP -------- Check product: {} - {}", product.name, product.id));
        // Consumables are used up rather than owned; they reach the player through their
        // transactions.
        if (product.type == ProductType::Consumable) continue;
        const bool isOwned = Store().IsOwned(product.name);
        PrintLog(fmt::format("IAP -------- Check own product: {} - {} - {}", product.name, product.id,
                             TrueOrFalse(isOwned)));
        if (!isOwned) continue;
        if (handler) handler->PurchaseComplete(product);
        _isCheckingOwnProduct = true;
    }
}

void IAPHelper::PurchaseItem(const std::string& productName) {
    if (!IsInitialized()) return;
    if (!KnowsContents(productName))
        return Log::Error("IAP ------- {} is not bought, since what it holds is unknown", productName);
    // The wait starts before the request. The other way round, an answer given during the call
    // would come too early, and the loading view would then stay until the time limit.
    Spawn(AwaitStore());
    Store().Purchase(productName);
}

void IAPHelper::RestorePurchase() {
    if (!IsInitialized()) return;
    Spawn(AwaitStore());
    Store().Restore();
}

// ShowLoading(false) from a store callback ends the wait. After 10 seconds without one the view is
// hidden here, but the purchase is not cancelled: a later answer is still settled.
Task<> IAPHelper::AwaitStore() {
    const Activity activity;
    ShowLoading(true);
    const bool answered = co_await WaitUntil([this] { return !_isLoadingShown; }, STORE_ANSWER_SECONDS);
    if (!answered) ShowLoading(false);
}

// The event is raised only on a change. The flag changes even without a listener, since AwaitStore
// watches the flag and not the view.
void IAPHelper::ShowLoading(bool show) {
    // A transaction can arrive unasked, while the loading view is somebody else's.
    if (std::exchange(_isLoadingShown, show) != show && activeLoadingEvent) activeLoadingEvent(show);
}

void IAPHelper::SimulatePurchase(const std::string& productName) {
    if (!Store().IsForTesting()) {
        Log::Error("IAP ------- {} is not granted without a purchase from a store that takes money",
                   productName);
        return;
    }
    const CompletedPurchase purchase{{{productName}, "test_0001"}, 0, "VND"};
    // This never passes through Settle, so nothing is finished with the store, and neither the
    // handler nor PurchasedEventForTracking hears of it.
    _grants.DeliverUnpaid(productName, [&] { PurchaseCompletedEvent.Raise(purchase); });
}

void IAPHelper::OnPurchaseCompleted(const StoreTransaction& transaction) {
    ShowLoading(false);
    Spawn(Settle(transaction));
}

// The transaction is taken by value because the task outlives the store's event, and a reference
// might no longer be valid after a wait.
Task<> IAPHelper::Settle(StoreTransaction transaction) {
    // At the start of a run the store is quicker than the game.
    co_await WaitUntil(PurchaseGrants::IsReady);
    // If the process ends after the save but before Finish, the store delivers the transaction
    // again. It is then known as granted, so it skips the grant and goes straight on to be
    // finished.
    if (!_grants.IsGranted(transaction.id)) {
        if (!PurchaseGrants::KnowsContents(transaction.product)) {
            Log::Error("IAP ------- No contents for {}: kept for the next start", transaction.product.name);
            co_return;
        }
        Grant(transaction);
    }
    // A grant that is lost with the process is granted again at the next start, so the store hears that it
    // is done only once it is stored.
    const Future<bool> saved;
    SaveStore::WhenSaved([set = saved.Setter()] { set(true); });
    co_await saved.Get();
    // The record is dropped in the callback, not before Finish. Without it, a repeated delivery
    // would be granted a second time.
    Store().Finish(transaction.id, Weak(this, [this, id = transaction.id] { _grants.Forget(id); }));
}

void IAPHelper::Grant(const StoreTransaction& transaction) {
    // All that the purchase tells waits in the batch that stores its grant.
    const SaveStore::Outbox outbox;
    CompletedPurchase purchase{transaction};
    if (const std::optional<StorePrice> price = Store().PriceOf(transaction.product.name)) {
        purchase.price = price->amount;
        purchase.currency = price->isoCurrencyCode;
    }
    Log::Debug("Package Name: {}", InstallSettings::Text("appId"));
    Log::Debug("Product ID: {}", transaction.product.id);
    // The event is raised from inside Deliver, so its listeners run as part of the grant. The
    // handler and the tracking event follow after it.
    _grants.Deliver(transaction, [&] { PurchaseCompletedEvent.Raise(purchase); });
    if (handler) handler->PurchaseComplete(transaction.product);
    PurchasedEventForTracking.Raise(purchase);
}

void IAPHelper::OnPurchaseFailed(const StoreProduct& product, const std::string& error) {
    ShowLoading(false);
    GameMaster::Instance()->ShowInfoPopup("Purchased Failed", "Something went wrong, please try again");
    if (handler) handler->PurchaseFailed(product, error);
}

void IAPHelper::OnRestoreCompleted() {
    ShowLoading(false);
    // Runs before the handler hears that the restore ended, so any owned products it finds are
    // reported first.
    StartCheckingOwnProducts();
    if (handler) handler->RestoreCompleted();
}

std::string IAPHelper::GetLocalizationPrice(std::string_view productName) const {
    if (IsInitialized()) {
        PrintLog("IAP ----- Get Localization Price");
        const std::optional<StorePrice> price = Store().PriceOf(productName);
        // The store's price is not enough: the product must also have been in the catalogue that
        // Init copied.
        if (price && GetProduction(productName)) {
            PrintLog("IAP ----- Get Localization Price: " + price->text);
            return price->text;
        }
    }
    PrintLog("IAP ----- Fail to get Localization Price - Return default ...");
    return "...";
}

// Null for an unknown name. The pointer leads into _products, which only Init fills, so adding
// products later could invalidate it.
const StoreProduct* IAPHelper::GetProduction(std::string_view productName) const {
    const auto place = _productIndex.find(std::string(productName));
    return place == _productIndex.end() ? nullptr : &_products[place->second];
}

bool IAPHelper::SameName::operator()(const std::string& one, const std::string& other) const {
    ++PerRun<NameComparisons>().count;
    return one == other;
}

uint64_t IAPHelper::NamesCompared() {
    return PerRun<NameComparisons>().count;
}

// False while the table is still loading, so PurchaseItem refuses even a known product until then.
bool IAPHelper::KnowsContents(std::string_view productName) const {
    // Also a product that stays owned, whose card would otherwise promise nothing of what it holds.
    const PackagesHandler* packages = PackagesHandler::Instance();
    return packages && packages->IsLoaded() && packages->HasPackage(productName);
}

void IAPHelper::PrintLog(std::string_view line) const {
    if (enable_log) Log::Write(LogLevel::Debug, line);
}

}  // namespace Quendal::GameFramework
