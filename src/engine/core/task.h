#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/coroutine.h"
#include "engine/core/handle.h"
#include "engine/core/runtime.h"

class Wait;

namespace detail {

struct PromiseBase;

/// A spawned task: the chain of coroutines that await one another, and the wait that the innermost is in.
struct Fiber final : Tracked {
    ~Fiber();
    /// Runs coroutines until one waits or the outermost ends.
    void Run();
    bool IsAbandoned() const;
    void End();

    coro::coroutine_handle<> root;
    PromiseBase* innermost = nullptr;
    coro::coroutine_handle<> next;
    Wait* wait = nullptr;
    Lifetime owner;
    bool running = false;
    bool cancelled = false;
};

struct PromiseBase {
    /// Hands control back to the awaiting coroutine through the fiber, so the stack does not grow.
    struct Return {
        bool await_ready() const noexcept { return false; }
        void await_suspend(coro::coroutine_handle<> /*finished*/) const noexcept { promise.ReturnToCaller(); }
        void await_resume() const noexcept {}

        PromiseBase& promise;
    };

    PromiseBase() = default;
    /// The compiler hands a member coroutine's object to its promise.
    template <class Self, class... Args>
    explicit PromiseBase(Self& object, Args&... /*unused*/) {
        if constexpr (std::is_convertible_v<Self*, const Tracked*>) owner = &object;
    }

    coro::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { exception = std::current_exception(); }
    void Enter(Fiber& into);
    void ReturnToCaller() noexcept;

    coro::coroutine_handle<> self;
    Fiber* fiber = nullptr;
    PromiseBase* caller = nullptr;
    Lifetime owner;
    std::exception_ptr exception;
};

template <class T>
struct Promise : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { result.emplace(std::move(value)); }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() const {}
};

}  // namespace detail

/// Work that waits on the frame loop (see waits.h). It starts when it is awaited or spawned.
///
/// A task that is a member function of a Tracked object belongs to that object: once the object is
/// destroyed, the task and all that await it are cancelled, so `this` is good after every co_await.
/// Take parameters by value, hold other objects across a wait by Handle, and never make a lambda with
/// captures a coroutine.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        using detail::Promise<T>::Promise;
        Task get_return_object() {
            const auto handle = coro::coroutine_handle<promise_type>::from_promise(*this);
            this->self = handle;
            return Task(handle);
        }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Task() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Caller>
    void await_suspend(coro::coroutine_handle<Caller> caller) {
        _handle.promise().Enter(*caller.promise().fiber);
    }
    T await_resume() {
        if (_handle.promise().exception) std::rethrow_exception(_handle.promise().exception);
        if constexpr (!std::is_void_v<T>) return std::move(*_handle.promise().result);
    }

private:
    friend class TaskHandle;

    explicit Task(coro::coroutine_handle<promise_type> handle) : _handle(handle) {}

    coro::coroutine_handle<promise_type> _handle;
};

/// Refers to a spawned task. Dropping the handle does not stop the task.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const;
    /// The task never goes on past its present or next wait.
    void Cancel();

private:
    friend TaskHandle Spawn(Lifetime owner, Task<> task);

    TaskHandle(Lifetime owner, Task<> task);

    Handle<detail::Fiber> _fiber;
};

/// Starts a task, runs it up to its first wait, and cancels it when `owner` is destroyed. An exception that
/// leaves it is logged.
TaskHandle Spawn(Lifetime owner, Task<> task);

/// Starts a task that belongs to its own object or, when it has none, to the run.
inline TaskHandle Spawn(Task<> task) {
    return Spawn(nullptr, std::move(task));
}

/// The base of what a task can wait for: something asked once in every `phase` until it holds.
class Wait {
public:
    explicit Wait(FramePhase checkedIn) : phase(checkedIn) {}
    virtual ~Wait() = default;

    virtual bool IsOver() = 0;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(coro::coroutine_handle<Promise> waiting) {
        waiting.promise().fiber->wait = this;
    }
    void await_resume() const noexcept {}

    FramePhase phase;
};

/// Frees the tasks whose owners are gone. The scene calls it before it frees those owners' memory.
void ReleaseAbandonedTasks();
