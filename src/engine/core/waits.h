#pragma once

#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/task.h"
#include "engine/core/time.h"

/// A moment of game time that is never in the frame in which it was set.
class Deadline {
public:
    explicit Deadline(double seconds) : _time(Time::Now() + seconds), _frame(Time::FrameCount()) {}

    bool HasPassed() const {
        // Nine sixtieths of a second are 150 ms, however their sum was rounded.
        constexpr double ROUNDING = 1e-6;
        const auto& clock = PerRun<FrameClock>();
        return clock.frame > _frame && clock.now + ROUNDING >= _time;
    }

private:
    double _time;
    uint64_t _frame;
};

/// Waits for seconds of game time, and at least until the next frame.
class [[nodiscard]] DelaySeconds : public Wait {
public:
    explicit DelaySeconds(double seconds) : Wait(FramePhase::Delays), _deadline(seconds) {}
    bool IsOver() override { return _deadline.HasPassed(); }

private:
    Deadline _deadline;
};

inline DelaySeconds Delay(int milliseconds) {
    return DelaySeconds(milliseconds / 1000.0);
}
inline DelaySeconds NextFrame() {
    return DelaySeconds(0);
}

/// Waits until the frame loop next comes to a phase.
class [[nodiscard]] NextPhase : public Wait {
public:
    using Wait::Wait;
    bool IsOver() override { return true; }
};

inline NextPhase EndOfFrame() {
    return NextPhase(FramePhase::EndOfFrame);
}
inline NextPhase NextFixedStep() {
    return NextPhase(FramePhase::FixedWaits);
}

/// Waits for a condition, which is asked at once and then once a frame. The result is false when the
/// time limit, in seconds of game time, ended the wait.
template <class Condition>
class [[nodiscard]] WaitUntil : public Wait {
public:
    static constexpr double NO_LIMIT = std::numeric_limits<double>::infinity();

    explicit WaitUntil(Condition condition, double limit = NO_LIMIT,
                       FramePhase checkedIn = FramePhase::Delays)
        : Wait(checkedIn), _condition(std::move(condition)), _deadline(limit) {}

    bool IsOver() override { return await_ready() || _deadline.HasPassed(); }
    bool await_ready() { return _holds = static_cast<bool>(_condition()); }
    bool await_resume() const noexcept { return _holds; }

private:
    Condition _condition;
    Deadline _deadline;
    bool _holds = false;
};

/// As WaitUntil, asked at the end of each frame.
template <class Condition>
WaitUntil<Condition> WaitAtEndOfFrameUntil(Condition condition) {
    return WaitUntil(std::move(condition), WaitUntil<Condition>::NO_LIMIT, FramePhase::EndOfFrame);
}

/// Runs two tasks side by side and ends when both have.
Task<> WhenAll(Task<> first, Task<> second);
