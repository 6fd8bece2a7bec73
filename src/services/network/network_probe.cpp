/*
 * Measures a reply by timing one HTTP GET on the real clock.
 */
#include "services/network/network_probe.h"

#include "engine/core/waits.h"
#include "services/http/http.h"

bool NetworkProbe::IsReachable() const {
    return TryUse<Http>() != nullptr;
}

Task<std::optional<int>> NetworkProbe::Ping(std::string address, double timeOut) {
    if (!IsReachable()) co_return std::nullopt;
    // A bare host gets a scheme and a closing slash; an address with a scheme stays as it is.
    if (address.find("://") == std::string::npos) address = "https://" + address + "/";
    const double start = Time::RealSeconds();
    const auto request = Use<Http>().Get(address);
    co_await WaitUntil([&] { return request->done; }, timeOut);
    if (request->status == 0) co_return std::nullopt;
    co_return static_cast<int>((Time::RealSeconds() - start) * 1000);
}
