/*
 * Assembles a run from the host's services and its own, then drives it frame by frame. The
 * constructor registers the services, checks the game's data and opens the presenter and the
 * sound. Start then seeds the random numbers before it launches the application, and the host
 * calls Frame repeatedly.
 */
#include "hosts/common/device_run.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/asset_pack.h"
#include "game/scenes/application.h"
#include "hosts/common/system_random.h"
#include "services/local/local_services.h"

DeviceRun::DeviceRun(const Platform& platform) : _online{platform.onlineRecords} {
    runtime.Provide<LogSink>(platform.log);
    runtime.Provide<KeyValueStore>(platform.store);
    runtime.Provide<DataFolder>(platform.data);
    runtime.Provide<Device>(platform.device);
    runtime.Provide<Http>(platform.http);
    runtime.Provide<Clock>(_clock);
    runtime.Provide<OnlineStore>(_online);
    runtime.Provide<ServiceSwitches>(_switches);
    if (!AssetPack::Current().IsLoaded()) throw std::runtime_error("the game's data is damaged");
    presenter.emplace();
    _audio = OpenAlOutput::Open();
    // Sound is optional: if no output opens, the run goes on without one.
    if (_audio) runtime.Provide<AudioOutput>(*_audio);
}

void DeviceRun::Start() {
    Random::SeedRun(SystemRandom::Seed());
    ProvideLocalServices();
    StartApplication();
}

bool DeviceRun::Frame(double seconds) {
    _clock.CatchUpOnSleep();
    runtime.Frame(seconds);
    // In the background the game still gets its frame, but nothing is presented and the answer is
    // false.
    return !runtime.IsInBackground() && presenter->Present();
}

void DeviceRun::Resume() {
    _clock.CatchUpOnSleep();
    runtime.Resume();
    presenter->Invalidate();
}

double DeviceRun::FramePeriod() const {
    const int rate = Screen::Current().targetFrameRate;
    // A target of 30 gives about 0.033 seconds; a rate of zero or less counts as 60.
    return 1.0 / (rate > 0 ? rate : 60);
}
