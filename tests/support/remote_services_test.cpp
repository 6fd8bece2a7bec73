/*
 * Sets up the gateway with remote config and authentication switched on, and collects the events
 * of the run's local analytics.
 */
#include "support/remote_services_test.h"

#include "engine/core/json.h"
#include "services/local/app/local_analytics.h"

void RemoteServicesTest::AddGateway() {
    gateway = Make<Gateway>();
    gateway->enableRemoteConfig = gateway->enableAuthentication = true;
    // Bound to the analytics of the current run, while events keeps what earlier runs added.
    gateway->Listen(PerRun<LocalAnalytics>().onEvent,
                    [this](const AnalyticsEvent& event) { events.push_back(event); });
}

void RemoteServicesTest::StartServices(const RemoteConfigService::Values& values) {
    // Must be in place before Init starts the services.
    data.files["remote_config.json"] = DumpJson(values);
    gateway->Init();
    Frames(2);
}

std::vector<std::string> RemoteServicesTest::EventNames() const {
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : events) names.push_back(event.name);
    return names;
}
