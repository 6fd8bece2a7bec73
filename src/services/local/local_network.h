#pragma once

#include "services/network/network_service.h"

/// Sends nothing, and follows the network switch: failing is having no network, and hanging is having one
/// that leads nowhere.
class LocalNetwork : public NetworkService {
public:
    bool IsReachable() const override;
    Task<std::optional<int>> Ping(std::string address, double timeOut) override;
};
