#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/storage/set_aside.h"
#include "hosts/common/file_line_log.h"
#include "hosts/headless/editable_data_folder.h"
#include "hosts/headless/headless_device.h"
#include "hosts/headless/memory_store.h"
#include "hosts/headless/recording_log.h"
#include "hosts/headless/virtual_clock.h"
#include "hosts/native/paths.h"
#include "services/local/online_store.h"
#include "services/local/service_switches.h"

/// A device with no screen, on a virtual clock. It outlasts its runs, so its fields may be set before a run
/// and read after one.
class HeadlessHost {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    /// Keeps the device's storage in a folder, in place of `store`. Throws when another copy is using it, or
    /// it cannot be opened. It outlasts the process, and with `outlastsPowerCut` a power cut as the
    /// desktop's does. Call it while no run is alive: it lets go of the folder that was used before.
    void UseHomeFolder(const std::filesystem::path& folder, bool outlastsPowerCut = false);
    /// The device's storage: `store`, or the home folder's.
    const KeyValueStore& Storage() const {
        if (_homeFile) return *_homeFile;
        return store;
    }
    /// Keeps the online records in a folder, which other processes may share, in place of `onlineRecords`.
    void UseOnlineFolder(const std::filesystem::path& folder);

    /// Kills the run, if there is one, and begins one with an empty scene and the local services.
    void BeginRun();
    /// Ends the run with its lifecycle callbacks.
    void Quit();
    /// Ends the run with none.
    void Kill() { runtime.reset(); }

    void Frames(int count = 1);
    void Wait(int64_t milliseconds);
    /// Real time and the wall clock advance, with no frames.
    void Skip(double seconds) { clock.Advance(seconds); }

    // Read when a run begins.
    uint64_t seed = 0;
    Vec2Int screenSize{540, 1170};
    /// Gives the screen a phone's notch and home bar.
    bool notch = false;
    /// When false, the log goes to standard error.
    bool recordsLog = true;

    /// For what watches every frame, of all runs.
    std::function<void()> afterFrame;
    /// Called as each run begins, after the local services, to put others in their place.
    std::function<void(Runtime&)> provideServices;

    VirtualClock clock;
    MemoryStore store;
    MemoryStore onlineRecords;
    EditableDataFolder data{{ShippedData()}};
    HeadlessDevice device;
    RecordingLog log;
    ServiceSwitches switches;

private:
    void ConfigureScreen() const;

    std::unique_ptr<KeyValueStore> _homeFile;
    /// What the home folder's store kept aside as it opened, to be told at the next start. The headless host
    /// stands in for a phone, whose player can open no folder of the game's, so it names none.
    std::optional<SetAside::Loss> _keptAside;
    std::unique_ptr<KeyValueStore> _onlineFile;
    std::optional<OnlineStore> _online;
    std::optional<FileLineLog> _lineLog;
    uint64_t _runs = 0;

public:
    /// Last, so that it ends before all that it uses.
    std::optional<Runtime> runtime;
};
