/*
 * Finds the device's country, either by an HTTP request to the configured URL or with a reply
 * built here in the same request type. A built reply is marked done by a later main-thread task,
 * so the caller first gets it pending.
 */
#include "services/local/online/local_geolocation.h"

#include "engine/core/device.h"
#include "engine/core/json.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/runtime.h"
#include "engine/storage/install_settings.h"

namespace {

/// "GB" for "en_GB.UTF-8", "TW" for "zh-Hant-TW", and empty for "en".
std::string RegionOf(std::string locale) {
    // Cuts off encoding and modifier first, so that "sr_RS@latin" gives "RS".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t separator = locale.find_last_of("_-");
    return separator == std::string::npos ? std::string() : locale.substr(separator + 1);
}

}  // namespace

std::shared_ptr<const HttpRequest> LocalGeolocation::Locate() {
    const std::string url = InstallSettings::Text("geolocationUrl");
    if (Http* http = TryUse<Http>(); http && !url.empty()) return http->Get(url);

    const auto request = std::make_shared<HttpRequest>();
    if (url.empty()) {
        const std::string region = RegionOf(Use<Device>().Locale());
        request->body = DumpJson({{"success", !region.empty()}, {"country_code", region}});
    } else {
        request->error = "this device cannot download";
    }
    // The lambda shares ownership, so the request outlives a caller that drops it early.
    MainThreadQueue::Post([request] { request->done = true; });
    return request;
}
