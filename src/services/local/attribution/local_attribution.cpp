/*
 * Logs attribution events on the device and raises onEvent for each, whether or not Start has been
 * called or a line log exists.
 */
#include "services/local/attribution/local_attribution.h"

#include "engine/core/json.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "services/local/line_log.h"
#include "services/local/local_record.h"

namespace {

// The purchase token is a proof of purchase, and stays out of the file.
std::string ToJsonLine(const AttributionEvent& event) {
    nlohmann::json line{{"token", event.token}, {"time", Time::UtcSeconds()}};
    // Only a purchase adds the three sale members; any other event is written with just its token
    // and time.
    if (event.purchase) {
        line["revenue"] = event.purchase->revenue;
        line["currency"] = event.purchase->currency;
        line["product"] = event.purchase->productId;
    }
    return DumpJson(line);
}

}  // namespace

void LocalAttribution::Start(AttributionConfig /*config*/) {
    // DeviceId stays empty until this queued step has run, and afterwards too if the id could not
    // be stored.
    MainThreadQueue::Post([this] { _deviceId = LocalRecord::EnsureId("attribution_device"); });
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    if (LineLog* log = TryUse<LineLog>()) log->Append("attribution", ToJsonLine(event));
    onEvent.Raise(event);
}
