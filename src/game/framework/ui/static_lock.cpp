#include "game/framework/ui/static_lock.h"

#include <memory>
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

const std::shared_ptr<Guard>& TheGuard() {
    struct Holder {
        std::shared_ptr<Guard> guard = std::make_shared<Guard>();
    };
    return PerRun<Holder>().guard;
}

/// Frees the guard however the sequence ends: at its end, by a throw, or by the destruction of a task that
/// awaits it. It holds the guard itself, since a cancelled task may be freed after the run.
class Release {
public:
    explicit Release(std::shared_ptr<Guard> guard) : _guard(std::move(guard)) {}
    Release(const Release&) = delete;
    Release& operator=(const Release&) = delete;
    ~Release() { _guard->isLocked = false; }

private:
    std::shared_ptr<Guard> _guard;
};

}  // namespace

void StaticLock::TryExecute(Action callback, int afterDelay) {
    Spawn(TryExecuteTask(std::move(callback), afterDelay));
}

Task<> StaticLock::TryExecuteTask(Action callback, int afterDelay) {
    Guard& guard = *TheGuard();
    if (std::exchange(guard.isLocked, true)) co_return;
    const Release release(TheGuard());
    const Activity activity;
    guard.onButtonPressed = std::move(callback);
    if (!std::exchange(guard.muteHaptic, false)) SoundHelper::Instance().TriggerHaptic(HapticType::Light);
    co_await Delay(ACTION_DELAY);
    try {
        if (const Action action = std::exchange(guard.onButtonPressed, nullptr)) action();
    } catch (...) {
        // A failing action must not leave every button dead, nor wait out its delay.
        co_return Log::CurrentException("a button");
    }
    co_await Delay(afterDelay);
}

void StaticLock::TryExecuteMuteHaptic(Action callback, int afterDelay) {
    TheGuard()->muteHaptic = true;
    TryExecute(std::move(callback), afterDelay);
}

bool StaticLock::IsLocked() {
    return TheGuard()->isLocked;
}

void StaticLock::ForceUnlock() {
    TheGuard()->isLocked = false;
}
