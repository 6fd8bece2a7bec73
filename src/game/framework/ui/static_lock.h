#pragma once

#include "engine/core/task.h"
#include "engine/core/weak.h"

/// The guard against repeated taps, shared by all buttons. An accepted tap gives a light haptic, runs its
/// action 150 ms later, and holds the guard for `afterDelay` ms more. Taps meanwhile are dropped.
namespace StaticLock {

/// The action is kept: wrap it with Weak.
void TryExecute(Action callback, int afterDelay);
/// Frees the guard however it ends, also when it is cancelled with the owner of a task that awaits it.
Task<> TryExecuteTask(Action callback, int afterDelay);
/// The next accepted tap gives no haptic.
void TryExecuteMuteHaptic(Action callback, int afterDelay);
bool IsLocked();
/// Leaves the pending action and its waits as they are.
void ForceUnlock();

}  // namespace StaticLock
