#pragma once

#include <memory>
#include <optional>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_store.h"
#include "hosts/common/open_al_output.h"
#include "hosts/common/presenter.h"
#include "hosts/common/system_clock.h"
#include "services/http/http.h"
#include "services/local/online_store.h"
#include "services/local/service_switches.h"

/// A run of the game on a real device, with its clock, its sound and a current GL context: all that the
/// desktop and the web host do alike.
class DeviceRun {
    // These come first, since they must outlast the runtime.
    SystemClock _clock;
    ServiceSwitches _switches;
    OnlineStore _online;
    std::unique_ptr<OpenAlOutput> _audio;

public:
    /// What differs between hosts. It must outlast the run.
    struct Platform {
        KeyValueStore& store;
        KeyValueStore& onlineRecords;
        DataFolder& data;
        LogSink& log;
        Device& device;
        Http& http;
    };

    /// Throws when the game's data cannot be used.
    explicit DeviceRun(const Platform& platform);

    /// Starts the game, once the presenter has been given its size.
    void Start();
    /// Runs a frame, and answers whether it has drawn.
    bool Frame(double seconds);
    void Resume();
    /// The seconds that the game wants between frames.
    double FramePeriod() const;

    Runtime runtime;
    std::optional<Presenter> presenter;
};
