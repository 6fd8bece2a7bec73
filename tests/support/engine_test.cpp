/*
 * Starts runs on a clock that the tests move by hand, and feeds them frames of a sixtieth of a
 * second. The store, clock and device belong to the fixture, so they outlive the run that a
 * restart replaces.
 */
#include "support/engine_test.h"

#include <string_view>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_store.h"
#include "services/local/local_services.h"
#include "support/source_tree.h"

TestDataFolder::TestDataFolder() : DirectoryDataFolder({SourceTree() / "data", BuiltData()}) {}

std::optional<std::string> TestDataFolder::Read(std::string_view path) const {
    const auto replaced = files.find(path);
    return replaced != files.end() ? replaced->second : DirectoryDataFolder::Read(path);
}

void EngineTest::Restart() {
    runtime.emplace();
    // The last run's time moves into the start date, so real begins at zero again while the date
    // keeps what has passed.
    clock.utcAtStart += std::exchange(clock.real, 0);
    runtime->Provide<Clock>(clock);
    runtime->Provide<KeyValueStore>(store);
    runtime->Provide<OnlineStore>(online);
    runtime->Provide<DataFolder>(data);
    runtime->Provide<Device>(device);
    runtime->Provide<LogSink>(log);
    runtime->Provide<ServiceSwitches>(switches);
    ProvideLocalServices();
}

void EngineTest::Frames(int count) {
    constexpr double FRAME = 1.0 / 60;
    for (int i = 0; i < count; ++i) {
        clock.Advance(FRAME);
        runtime->Frame(FRAME);
    }
}

void EngineTest::Wait(int milliseconds) {
    // Rounds up to whole frames: 17 ms gives 2019 / 1000 = 2.
    Frames((milliseconds * 60 + 999) / 1000);
}
