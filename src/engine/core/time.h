#pragma once

#include <cstdint>

#include "engine/core/runtime.h"

/// The host's clocks, which go on while the application is in the background.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the run began; never goes back.
    virtual double RealSeconds() const = 0;
    /// The wall clock in universal time, seconds since 1970. The player can set it to anything.
    virtual double UtcSeconds() const = 0;
    /// What the device's time zone adds to universal time, in seconds.
    virtual int UtcOffsetSeconds() const = 0;
};

/// Game time: the sum of the frames. The runtime advances it; everyone else reads it through Time.
struct FrameClock {
    static constexpr double MAX_FRAME = 0.1;
    static constexpr double FIXED_STEP = 0.02;

    void BeginFrame(double seconds);
    bool TakeFixedStep();

    double now = 0;
    double delta = 0;
    double unscaledDelta = 0;
    double fixedBacklog = 0;
    uint64_t frame = 0;
};

namespace Time {

inline constexpr float FIXED_DELTA = static_cast<float>(FrameClock::FIXED_STEP);

/// Seconds of game time since the run began.
inline double Now() {
    return PerRun<FrameClock>().now;
}
/// This frame's game time, capped so that a stall does not make things jump.
inline float Delta() {
    return static_cast<float>(PerRun<FrameClock>().delta);
}
/// How long this frame really took; time in the background is no part of any frame.
inline float UnscaledDelta() {
    return static_cast<float>(PerRun<FrameClock>().unscaledDelta);
}
inline uint64_t FrameCount() {
    return PerRun<FrameClock>().frame;
}

inline double RealSeconds() {
    return Use<Clock>().RealSeconds();
}
inline double UtcSeconds() {
    return Use<Clock>().UtcSeconds();
}
/// The local date and time as seconds since 1970.
inline double LocalSeconds() {
    return UtcSeconds() + Use<Clock>().UtcOffsetSeconds();
}

}  // namespace Time
