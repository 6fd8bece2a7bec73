/*
 * Plays a store from a catalogue file and a stored ledger. The constructor reads the catalogue;
 * Open, reached through InitializePurchasing, loads the ledger, settles deferred payments and
 * delivers unfinished ones. A purchase goes from Purchase through OfferSheet and OnChoice, which
 * enters it in the ledger before Deliver raises the event, and Finish later erases it from the
 * unfinished ones. Changes to the ledger go through Amend, while Open and Restore load it afresh.
 */
#include "services/local/store/local_store.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "services/local/service_switches.h"

namespace {

constexpr const char* CATALOG_FILE = "store_catalog.json";

void Answer(Action succeed, Action fail) {
    Use<ServiceSwitches>().Answer(ServiceId::Store, std::move(succeed), std::move(fail));
}

bool StaysOwned(const StoreProduct& product) {
    return product.type != ProductType::Consumable;
}

}  // namespace

LocalStore::LocalStore() {
    try {
        const nlohmann::json catalog = ParseJson(Use<DataFolder>().Read(CATALOG_FILE).value_or(""));
        const std::string symbol = catalog.at("symbol");
        for (const nlohmann::json& entry : catalog.at("products")) {
            StoreProduct product{entry.at("name"), entry.at("id")};
            ReadField(entry, "type", product.type);
            const double price = entry.at("price");
            // With the symbol "$", a price of 1.5 shows as "$1.50". For a name listed twice the
            // first price stays, as emplace does not overwrite.
            _prices.emplace(product.name, StorePrice{fmt::format("{}{:.2f}", symbol, price), price,
                                                     catalog.at("currency")});
            _titles.emplace(product.name, entry.value("title", product.name));
            _products.push_back(std::move(product));
        }
    } catch (const std::exception&) {
        // A failure ends the reading but keeps the products taken in before it.
        Log::CurrentException("Reading the store's catalogue");
    }
}

void LocalStore::InitializeServices(std::function<void(bool)> done) {
    Answer([done] { done(true); }, [done] { done(false); });
}

void LocalStore::InitializePurchasing() {
    Answer([this] { Open(); }, [this] { onInitializeFailed.Raise(); });
}

void LocalStore::Open() {
    _ledger = StoreLedger::Load();
    if (!_ledger.deferred.empty()) {
        Amend([this](StoreLedger& ledger) {
            // The exchange empties the list in the same change that adds the payments, so one save
            // covers both and a deferred purchase is not paid again at the next start.
            for (const std::string& name : std::exchange(ledger.deferred, {})) {
                if (ledger.owned.count(name) == 0) ledger.AddPayment(name, StaysOwned(Find(name)));
            }
        });
    }
    // Set before the event, so that a handler finds the store initialized.
    _isInitialized = true;
    onInitialized.Raise();
    // Walks a copy, because a handler may change the ledger while the loop runs.
    for (const auto& [id, name] : std::map(_ledger.unfinished)) Deliver(id, name);
}

std::optional<StorePrice> LocalStore::PriceOf(std::string_view productName) const {
    const auto price = _prices.find(productName);
    return price == _prices.end() ? std::nullopt : std::optional(price->second);
}

bool LocalStore::IsOwned(std::string_view productName) const {
    return _ledger.owned.count(std::string(productName)) > 0;
}

void LocalStore::Purchase(std::string_view productName) {
    // A copy of the product, because the callbacks run on a later frame, when the view of the name
    // may no longer be valid.
    const StoreProduct product = Find(productName);
    Answer([this, product] { OfferSheet(product); },
           [this, product] { onPurchaseFailed.Raise(product, "PurchasingUnavailable"); });
}

void LocalStore::OfferSheet(const StoreProduct& product) {
    const std::optional<StorePrice> price = PriceOf(product.name);
    if (!price) return onPurchaseFailed.Raise(product, "ProductUnavailable");
    // Ownership is checked when the answer arrives, so a product that became owned after the
    // Purchase call is refused too.
    if (IsOwned(product.name)) return onPurchaseFailed.Raise(product, "DuplicateTransaction");
    TestOverlay::Current().Show(
        {.kind = TestSheet::Kind::Purchase,
         .title = "TEST_STORE_TITLE",
         .text = "TEST_STORE_TEXT",
         .argument = fmt::format("{}: {}", _titles.at(product.name), price->text),
         .confirm = "TEST_STORE_BUY",
         .extra = "TEST_STORE_DEFER"},
        [this, product](TestOverlay::Choice choice, const std::string&) { OnChoice(product, choice); });
}

void LocalStore::OnChoice(const StoreProduct& product, TestOverlay::Choice choice) {
    using Choice = TestOverlay::Choice;
    if (choice == Choice::Cancel) return onPurchaseFailed.Raise(product, "");
    const ServiceMode mode = Use<ServiceSwitches>().Mode(ServiceId::Store);
    std::string id;
    // A failing store skips Amend altogether; otherwise entered tells whether the ledger was
    // stored. A deferral leaves id empty, as there is no transaction yet.
    const bool entered = mode != ServiceMode::Fail && Amend([&](StoreLedger& ledger) {
                             if (choice == Choice::Extra) return ledger.deferred.push_back(product.name);
                             id = ledger.AddPayment(product.name, StaysOwned(product));
                         });
    // A store that hangs now has taken the payment, and the game hears of it at its next start.
    if (mode == ServiceMode::Hang) return;
    if (!entered) return onPurchaseFailed.Raise(product, "PaymentDeclined");
    if (choice == Choice::Extra) return onPurchaseDeferred.Raise(product);
    Deliver(id, product.name);
}

void LocalStore::Deliver(const std::string& transactionId, const std::string& productName) const {
    const StoreProduct product = Find(productName);
    const std::string receipt = DumpJson({{"productId", product.id}, {"transactionId", transactionId}});
    onPurchaseCompleted.Raise({product, transactionId, "token." + transactionId, receipt});
}

void LocalStore::Finish(std::string transactionId, Action finished) {
    Answer(
        [this, id = std::move(transactionId), finished = std::move(finished)] {
            // The callback runs only when the removal is stored. Otherwise the payment stays among
            // the unfinished ones, and the next Open delivers it again.
            if (Amend([&id](StoreLedger& ledger) { ledger.unfinished.erase(id); })) finished();
        },
        [] {});
}

void LocalStore::Restore() {
    Answer(
        [this] {
            _ledger = StoreLedger::Load();
            onRestoreCompleted.Raise();
        },
        [this] { onRestoreFailed.Raise(); });
}

StoreProduct LocalStore::Find(std::string_view productName) const {
    const auto product = std::find_if(_products.begin(), _products.end(),
                                      [productName](const auto& entry) { return entry.name == productName; });
    return product == _products.end() ? StoreProduct{std::string(productName)} : *product;
}

bool LocalStore::Amend(const std::function<void(StoreLedger&)>& change) {
    // The change is made on a copy that replaces _ledger only after the save, so a failed save
    // leaves the ledger in memory as it was.
    StoreLedger changed = _ledger;
    change(changed);
    if (!changed.Save()) return false;
    _ledger = std::move(changed);
    return true;
}
