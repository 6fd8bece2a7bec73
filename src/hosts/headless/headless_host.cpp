/*
 * Holds a device that lives longer than its runs, and drives them. The folder methods choose where
 * storage and online records live; BeginRun() then makes a fresh runtime, derives its randomness
 * and provides the device's parts to it. Frames() moves the virtual clock and the runtime
 * together, so game time passes no faster or slower than it is asked to.
 */
#include "hosts/headless/headless_host.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/storage/set_aside.h"
#include "hosts/native/sqlite_store.h"
#include "services/local/local_services.h"

namespace {

/// Devices that share an online folder must not make up the same ids, whatever their seeds.
uint64_t CountRunIn(KeyValueStore& online) {
    constexpr const char* KEY = "headless_runs";
    // A missing or unreadable count is taken as 0, so the first run is number 1.
    const uint64_t runs = std::strtoull(online.Read(KEY).value_or("").c_str(), nullptr, 10) + 1;
    if (!online.Write({{KEY, std::to_string(runs)}})) Log::Error("The online folder cannot be written");
    return runs;
}

}  // namespace

void HeadlessHost::UseHomeFolder(const std::filesystem::path& folder, bool outlastsPowerCut) {
    // Let go of the last one first, which may be the same folder, as a device's next start would.
    _homeFile.reset();
    // Held in a local until it has opened: if that throws, there is no home file and Storage() is
    // `store` again.
    auto file = std::make_unique<SqliteStore>(
        folder / SAVE_FILE, SqliteStore::Access::Exclusive,
        outlastsPowerCut ? SqliteStore::Outlasts::PowerCut : SqliteStore::Outlasts::Process);
    if (file->KeptAside())
        _keptAside = file->LostOnlyTheLastChanges() ? SetAside::Loss::LastChanges : SetAside::Loss::All;
    _homeFile = std::move(file);
    _lineLog.emplace(folder);
}

void HeadlessHost::UseOnlineFolder(const std::filesystem::path& folder) {
    _onlineFile = std::make_unique<SqliteStore>(folder / ONLINE_FILE, SqliteStore::Access::Shared,
                                                SqliteStore::Outlasts::Process);
}

void HeadlessHost::BeginRun() {
    // Destroys the last run before making the new one, so nothing of it sees the changes below.
    runtime.emplace();
    // The time that has passed moves into the start: 1000 with 30 elapsed becomes 1030 with 0. The
    // sum is unchanged, so the date does not jump back between runs.
    clock.utcAtStart += std::exchange(clock.real, 0);
    _runs = _onlineFile ? CountRunIn(*_onlineFile) : _runs + 1;
    // Mixes in the run's number, so that two runs of one seed draw different bytes. Without the
    // complement, seed 3 in run 3 would cancel out to 0, as would every such pair.
    device.entropy = Random(Random(seed).Next() ^ Random(~_runs).Next());
    Random::SeedRun(seed);
    ConfigureScreen();

    // Taken out as it is told, so that the runs after this one do not tell it again.
    if (_keptAside) SetAside::Tell({*std::exchange(_keptAside, std::nullopt)});
    runtime->Provide<Clock>(clock);
    runtime->Provide<KeyValueStore>(_homeFile ? *_homeFile : store);
    runtime->Provide<OnlineStore>(_online.emplace(OnlineStore{_onlineFile ? *_onlineFile : onlineRecords}));
    runtime->Provide<DataFolder>(data);
    runtime->Provide<Device>(device);
    runtime->Provide<ServiceSwitches>(switches);
    if (recordsLog) runtime->Provide<LogSink>(log);
    if (_lineLog) runtime->Provide<LineLog>(*_lineLog);
    ProvideLocalServices();
    if (provideServices) provideServices(*runtime);
}

void HeadlessHost::ConfigureScreen() const {
    // Of a phone 390 points across, at 160 points to the inch. Turned on its side, its notch is at the left,
    // and the right is kept as clear.
    const Vec2 size = screenSize;
    // For 540 x 1170 a point is 540 / 390 = 1.385 pixels. With a notch, 47 points round to 65
    // pixels and 34 to 47, so the clear area runs from (0, 47) to (540, 1105), counted from the
    // bottom.
    const float point = std::min(size.x, size.y) / 390;
    const auto inset = [this, point](float points) { return notch ? std::round(points * point) : 0; };
    const bool turned = size.x > size.y;
    const Vec2 low = turned ? Vec2(inset(47), inset(21)) : Vec2(0, inset(34));
    const Vec2 high = turned ? Vec2(inset(47), 0) : Vec2(0, inset(47));
    Screen::Current().Configure(size, {low, size - high}, 160 * point);
}

void HeadlessHost::Quit() {
    // The callbacks need a living runtime, so they come before Kill(). With no run this does
    // nothing.
    if (runtime) runtime->Quit();
    Kill();
}

void HeadlessHost::Frames(int count) {
    constexpr double FRAME = 1.0 / FRAMES_PER_SECOND;
    for (int i = 0; i < count; ++i) {
        // The clock goes first, so that the frame sees the time at its end. `afterFrame` then sees
        // what the frame did.
        clock.Advance(FRAME);
        runtime->Frame(FRAME);
        if (afterFrame) afterFrame();
    }
}

void HeadlessHost::Wait(int64_t milliseconds) {
    // Rounds up to whole frames: 17 ms is (1020 + 999) / 1000 = 2, 50 ms is exactly 3, and 0 runs
    // none.
    Frames(static_cast<int>((milliseconds * FRAMES_PER_SECOND + 999) / 1000));
}
