/*
 * Keeps the ledger in one local record: Load fills a ledger from its four fields, and Save writes
 * them back under the same keys. AddPayment changes the object in memory alone, so a payment lasts
 * only if its caller saves afterwards.
 */
#include "services/local/store/store_ledger.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/time.h"
#include "services/local/local_record.h"

namespace {

constexpr std::string_view RECORD_NAME = "store";

}  // namespace

StoreLedger StoreLedger::Load() {
    StoreLedger ledger;
    LocalRecord::Load(RECORD_NAME, [&](const nlohmann::json& in) {
        // If reading a field throws, `ledger` still has its defaults and not half a record.
        StoreLedger read;
        ReadField(in, "paymentCount", read.paymentCount);
        ReadField(in, "owned", read.owned);
        ReadField(in, "unfinished", read.unfinished);
        ReadField(in, "deferred", read.deferred);
        ledger = std::move(read);
    });
    return ledger;
}

bool StoreLedger::Save() const {
    return LocalRecord::Save(RECORD_NAME, {{"paymentCount", paymentCount},
                                           {"owned", owned},
                                           {"unfinished", unfinished},
                                           {"deferred", deferred}});
}

// The count rises before it is used, so the first id of an empty ledger ends in ".1".
std::string StoreLedger::AddPayment(const std::string& productName, bool staysOwned) {
    // The time keeps ids apart even if the ledger is lost and the count starts again.
    std::string id = fmt::format("test.{:.0f}.{}", Time::UtcSeconds(), ++paymentCount);
    unfinished[id] = productName;
    if (staysOwned) owned.insert(productName);
    return id;
}
