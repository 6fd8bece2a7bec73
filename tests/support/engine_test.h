#pragma once

#include <map>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/scene/world.h"
#include "hosts/common/directory_data_folder.h"
#include "hosts/headless/headless_device.h"
#include "hosts/headless/memory_store.h"
#include "hosts/headless/recording_log.h"
#include "hosts/headless/virtual_clock.h"
#include "services/local/online_store.h"
#include "services/local/service_switches.h"

/// The shipped data files, of which a test can replace or remove any.
class TestDataFolder : public DirectoryDataFolder {
public:
    TestDataFolder();
    std::optional<std::string> Read(std::string_view path) const override;

    std::map<std::string, std::optional<std::string>, std::less<>> files;
};

/// A run with an empty scene and the local services, for testing a few components on their own.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }

    /// Kills the run and starts an empty one on the same storage.
    void Restart();
    /// Runs frames of a sixtieth of a second.
    void Frames(int count = 1);
    void Wait(int milliseconds);

    /// A T on a root object of its own.
    template <class T>
    T& Make() {
        return SceneObject::Create("Test").Add<T>();
    }

    VirtualClock clock;
    MemoryStore store;
    MemoryStore onlineRecords;
    OnlineStore online{onlineRecords};
    TestDataFolder data;
    HeadlessDevice device;
    RecordingLog log;
    ServiceSwitches switches;
    std::optional<Runtime> runtime;
};
