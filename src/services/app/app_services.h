#pragma once

#include <functional>
#include <string_view>

enum class DependencyStatus { Available, UnavailableOther };

constexpr std::string_view NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

/// What the hosted services (analytics, remote configuration, sign-in, push messages) have in common. Like
/// every service, they answer on the main thread, never inside the call that asks, and perhaps never.
class AppServices {
public:
    virtual ~AppServices() = default;

    /// Finds out whether the device has what the services need, and mends that where it can.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCrashReportCollection(bool enabled) = 0;
};
