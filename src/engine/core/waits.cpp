#include "engine/core/waits.h"

Task<> WhenAll(Task<> first, Task<> second) {
    // Lives as long as this coroutine, so that cancelling it cancels the two.
    const struct : Tracked {
    } scope;
    const TaskHandle a = Spawn(&scope, std::move(first));
    const TaskHandle b = Spawn(&scope, std::move(second));
    co_await WaitUntil([&] { return !a.IsRunning() && !b.IsRunning(); });
}
