#pragma once

#include "services/network/network_service.h"

/// Really asks the address. It does so over HTTPS, because ICMP is closed to a browser and to an ordinary
/// process, and because a hotel's sign-in page cannot answer in the address's name.
class NetworkProbe : public NetworkService {
public:
    bool IsReachable() const override;
    /// `address` is a host, or a whole web address. An answer of any status is a reply.
    Task<std::optional<int>> Ping(std::string address, double timeOut) override;
};
