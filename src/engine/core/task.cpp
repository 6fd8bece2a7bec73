/*
 * Runs each spawned task as a fiber, a chain of coroutines of which only the innermost is active.
 * Spawning enters the outermost coroutine and runs it to its first wait; the scheduler then polls
 * that wait in its phase and resumes the fiber once it is over. Cancelling or losing an owner only
 * marks a fiber as abandoned, and a later sweep frees it.
 */
#include "engine/core/task.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"

using detail::Fiber;
using detail::PromiseBase;

namespace {

/// Resumes the run's tasks in the order in which they were spawned.
class Scheduler {
public:
    Scheduler() {
        Runtime& runtime = Runtime::Current();
        for (const FramePhase phase : {FramePhase::FixedWaits, FramePhase::Delays, FramePhase::EndOfFrame}) {
            _hooks.push_back(runtime.On(phase).Subscribe([this, phase] { Poll(phase); }));
        }
        _hooks.push_back(runtime.On(FramePhase::Destruction).Subscribe([this] { Sweep(); }));
        // Coroutine locals are destroyed while the run's other state still exists.
        _hooks.push_back(runtime.onTeardown.Subscribe([this] { _fibers.clear(); }));
    }

    // Each fiber has its own allocation, so references to it survive when its task spawns others
    // and the vector grows.
    Fiber& Add() { return *_fibers.emplace_back(std::make_unique<Fiber>()); }

    void Sweep() {
        for (size_t i = 0; i < _fibers.size(); ++i) {
            // A running fiber is left for a later sweep, because destroying a coroutine that is
            // not suspended is undefined.
            if (!_fibers[i]->running && _fibers[i]->IsAbandoned()) _fibers[i]->End();
        }
        std::erase_if(_fibers, [](const auto& fiber) { return !fiber->root; });
    }

private:
    void Poll(FramePhase phase) {
        for (size_t i = 0, count = _fibers.size(); i < count; ++i) {
            Fiber& fiber = *_fibers[i];
            if (!fiber.wait || fiber.wait->phase != phase || fiber.IsAbandoned() || !fiber.wait->IsOver())
                continue;
            // Cleared before resuming, since the wait may die with its co_await expression.
            fiber.wait = nullptr;
            fiber.next = fiber.innermost->self;
            fiber.Run();
        }
    }

    std::vector<std::unique_ptr<Fiber>> _fibers;
    std::vector<Subscription> _hooks;
};

}  // namespace

Fiber::~Fiber() {
    End();
}

void Fiber::Run() {
    // Awaiting and returning only set `next`, so long chains do not nest on the stack. A wait
    // leaves it null, which ends the loop.
    running = true;
    while (next && !IsAbandoned()) std::exchange(next, nullptr).resume();
    running = false;
    if (!innermost) End();
}

bool Fiber::IsAbandoned() const {
    if (cancelled || owner.IsExpired()) return true;
    for (const PromiseBase* promise = innermost; promise; promise = promise->caller) {
        if (promise->owner.IsExpired()) return true;
    }
    return false;
}

void Fiber::End() {
    Invalidate();
    wait = nullptr;
    innermost = nullptr;
    // Each coroutine holds the task that it awaits, so this frees the whole chain.
    if (root) std::exchange(root, nullptr).destroy();
}

void PromiseBase::Enter(Fiber& into) {
    fiber = &into;
    // If A awaits B, B's caller becomes A and B becomes innermost; ReturnToCaller() undoes this.
    caller = std::exchange(into.innermost, this);
    into.next = self;
}

void PromiseBase::ReturnToCaller() noexcept {
    fiber->innermost = caller;
    if (caller) {
        // An exception stays in the promise until the caller's await_resume() rethrows it; the
        // outermost has no caller, so its exception is logged.
        fiber->next = caller->self;
    } else if (exception) {
        try {
            std::rethrow_exception(exception);
        } catch (...) {
            Log::CurrentException("a task");
        }
    }
}

TaskHandle::TaskHandle(Lifetime owner, Task<> task) {
    Fiber& fiber = PerRun<Scheduler>().Add();
    _fiber = fiber;
    // The fiber takes ownership, so the Task's destructor does not destroy the coroutine.
    const auto coroutine = std::exchange(task._handle, nullptr);
    fiber.owner = owner;
    fiber.root = coroutine;
    coroutine.promise().Enter(fiber);
    fiber.Run();
}

bool TaskHandle::IsRunning() const {
    return _fiber && !_fiber->IsAbandoned();
}

void TaskHandle::Cancel() {
    if (_fiber) _fiber->cancelled = true;
}

TaskHandle Spawn(Lifetime owner, Task<> task) {
    return {owner, std::move(task)};
}

void ReleaseAbandonedTasks() {
    PerRun<Scheduler>().Sweep();
}
