#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"

/// Tells whether the device is on a network, and whether that leads anywhere.
class NetworkService {
public:
    virtual ~NetworkService() = default;

    /// The device's own opinion, which costs no traffic.
    virtual bool IsReachable() const = 0;
    /// The reply time in milliseconds, or nothing when no reply came within `timeOut` seconds of game time.
    virtual Task<std::optional<int>> Ping(std::string address, double timeOut) = 0;
};
