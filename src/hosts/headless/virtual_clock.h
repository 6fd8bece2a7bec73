#pragma once

#include "engine/core/time.h"

/// A clock that moves only when it is told to.
class VirtualClock : public Clock {
public:
    double RealSeconds() const override { return real; }
    double UtcSeconds() const override { return utcAtStart + real; }
    int UtcOffsetSeconds() const override { return utcOffset; }

    /// Moves real time and the wall clock. To set the wall clock alone, change `utcAtStart`.
    void Advance(double seconds) { real += seconds; }

    double real = 0;
    /// Noon on 1 June 2026.
    double utcAtStart = 1'780'315'200;
    int utcOffset = 0;
};
