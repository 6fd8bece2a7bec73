#pragma once

#include "engine/core/event.h"
#include "services/app/analytics_service.h"

/// The event as one line of JSON, {"name":…,"params":{…}}, with the parameters in their order.
std::string ToJsonLine(const AnalyticsEvent& event);

/// Appends events and user properties to the line log "analytics".
class LocalAnalytics : public AnalyticsService {
public:
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(const AnalyticsEvent& event) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void GetInstanceId(std::function<void(std::string)> done) override;

    /// Every collected event, for tests and the driver.
    Event<const AnalyticsEvent&> onEvent;

private:
    bool _collecting = false;
};
