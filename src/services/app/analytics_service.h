#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

/// Collects events and properties of the player. It drops both until collection is switched on.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    /// The id under which this installation's events are filed.
    virtual void GetInstanceId(std::function<void(std::string)> done) = 0;
};
