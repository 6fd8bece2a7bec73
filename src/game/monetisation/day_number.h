#pragma once

#include <cmath>

#include "engine/core/time.h"

inline constexpr float AWEEK = 7;

/// Today's local date as whole days since 1970, the form in which the offers keep their dates.
inline float TodayDayNumber() {
    constexpr double SECONDS_PER_DAY = 86400;
    return static_cast<float>(std::floor(Time::LocalSeconds() / SECONDS_PER_DAY));
}
