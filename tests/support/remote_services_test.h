#pragma once

#include <vector>

#include "game/framework/remote/remote_services_manager.h"
#include "support/engine_test.h"

/// A run that holds the gateway to the remote services, and notes the analytics events that get through.
class RemoteServicesTest : public EngineTest {
protected:
    using Gateway = Quendal::GameFramework::RemoteServicesManager;

    RemoteServicesTest() { AddGateway(); }

    /// Needed again after Restart().
    void AddGateway();
    /// Starts the services and runs the few frames that they take.
    void StartServices(const RemoteConfigService::Values& values = {});
    std::vector<std::string> EventNames() const;

    Handle<Gateway> gateway;
    std::vector<AnalyticsEvent> events;
};
