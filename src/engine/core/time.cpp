/*
 * Advances game time by at most MAX_FRAME a frame, and hands the same time out in fixed steps.
 */
#include "engine/core/time.h"

#include <algorithm>

void FrameClock::BeginFrame(double seconds) {
    unscaledDelta = std::max(seconds, 0.0);
    delta = std::min(unscaledDelta, MAX_FRAME);
    now += delta;
    fixedBacklog += delta;
    ++frame;
}

bool FrameClock::TakeFixedStep() {
    if (fixedBacklog < FIXED_STEP) return false;
    fixedBacklog -= FIXED_STEP;
    return true;
}
