#pragma once

#include <array>
#include <cstddef>

#include "engine/core/weak.h"

enum class ServiceId { Ads, Store, Database, SignIn, Remote, Network, Count };

enum class ServiceMode { Ok, Fail, Hang };

/// How each local service behaves. Tests and the driver turn these to see the game through bad days.
class ServiceSwitches {
public:
    ServiceMode Mode(ServiceId service) const { return _modes[static_cast<size_t>(service)]; }
    void SetMode(ServiceId service, ServiceMode mode) { _modes[static_cast<size_t>(service)] = mode; }

    /// Runs `succeed` or `fail` on a later frame, as the service's mode is now, or neither when it hangs.
    void Answer(ServiceId service, Action succeed, Action fail) const;

private:
    std::array<ServiceMode, static_cast<size_t>(ServiceId::Count)> _modes{};
};
