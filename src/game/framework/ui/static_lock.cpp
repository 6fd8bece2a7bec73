#include "game/framework/ui/static_lock.h"

#include <utility>

#include "engine/core/activity.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "game/framework/sound/haptic_manager.h"
#include "game/framework/sound/sound_helper.h"

namespace {

constexpr int ACTION_DELAY = 150;

struct Guard {
    bool isLocked = false;
    bool muteHaptic = false;
    Action onButtonPressed;
};

}  // namespace

void StaticLock::TryExecute(Action callback, int afterDelay) {
    Spawn(TryExecuteTask(std::move(callback), afterDelay));
}

Task<> StaticLock::TryExecuteTask(Action callback, int afterDelay) {
    auto& guard = PerRun<Guard>();
    if (std::exchange(guard.isLocked, true)) co_return;
    const Activity activity;
    guard.onButtonPressed = std::move(callback);
    if (!std::exchange(guard.muteHaptic, false)) SoundHelper::Instance().TriggerHaptic(HapticType::Light);
    co_await Delay(ACTION_DELAY);
    try {
        if (const Action action = std::exchange(guard.onButtonPressed, nullptr)) action();
    } catch (...) {
        Log::CurrentException("a button");
        // A failing action must not leave every button dead.
        co_return ForceUnlock();
    }
    co_await Delay(afterDelay);
    guard.isLocked = false;
}

void StaticLock::TryExecuteMuteHaptic(Action callback, int afterDelay) {
    PerRun<Guard>().muteHaptic = true;
    TryExecute(std::move(callback), afterDelay);
}

bool StaticLock::IsLocked() {
    return PerRun<Guard>().isLocked;
}

void StaticLock::ForceUnlock() {
    PerRun<Guard>().isLocked = false;
}
