/*
 * Reads the steady clock for real time and the wall clock for UTC, and uses the gap between them
 * to find time spent asleep.
 */
#include "hosts/common/system_clock.h"

#include <ctime>

using Seconds = std::chrono::duration<double>;

double SystemClock::RealSeconds() const {
    return Seconds(std::chrono::steady_clock::now() - _start).count() + _slept;
}

double SystemClock::UtcSeconds() const {
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void SystemClock::CatchUpOnSleep() {
    constexpr double SHORTEST_SLEEP = 1;
    const double gained = UtcSeconds() - RealSeconds() - _utcAtStart;
    // If the wall clock moved 650 seconds and the steady clock 50, the gain is 600 and is added to
    // real time. Smaller or negative gains only move the baseline, so setting the clock back never
    // turns real time back.
    if (gained > SHORTEST_SLEEP) {
        _slept += gained;
    } else {
        _utcAtStart += gained;
    }
}
