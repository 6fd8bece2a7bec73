/*
 * Answers reachability and pings from the network switch alone.
 */
#include "services/local/local_network.h"

#include "engine/core/waits.h"
#include "services/local/service_switches.h"

bool LocalNetwork::IsReachable() const {
    return Use<ServiceSwitches>().Mode(ServiceId::Network) != ServiceMode::Fail;
}

Task<std::optional<int>> LocalNetwork::Ping(std::string /*address*/, double timeOut) {
    // Read once before the wait, so turning the switch meanwhile does not change this ping's
    // result.
    const bool replies = Use<ServiceSwitches>().Mode(ServiceId::Network) == ServiceMode::Ok;
    co_await DelaySeconds(replies ? 0 : timeOut);
    co_return replies ? std::optional(0) : std::nullopt;
}
