#pragma once

#include <chrono>

#include "engine/core/time.h"

/// The machine's clocks.
class SystemClock : public Clock {
public:
    double RealSeconds() const override;
    double UtcSeconds() const override;
    int UtcOffsetSeconds() const override;

    /// The steady clock stands still while the machine sleeps, and lives must come back meanwhile. This adds
    /// to real time what the wall clock has gained on it since the last call. Call it before each frame and
    /// on coming back from the background.
    void CatchUpOnSleep();

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    double _slept = 0;
    double _utcAtStart = SystemClock::UtcSeconds();
};
