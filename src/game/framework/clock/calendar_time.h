#pragma once

#include <cmath>

#include "engine/core/time.h"

/// A date and time on the device's wall clock, without a time zone.
struct CalendarTime {
    static constexpr double SECONDS_PER_DAY = 86400;

    static CalendarTime Now() { return {Time::LocalSeconds()}; }
    /// The midnight that began this day.
    static CalendarTime Today() { return {std::floor(Now().seconds / SECONDS_PER_DAY) * SECONDS_PER_DAY}; }

    CalendarTime AddDays(double days) const { return {seconds + days * SECONDS_PER_DAY}; }
    CalendarTime AddHours(double hours) const { return {seconds + hours * 3600}; }
    /// Sunday is 0.
    int DayOfWeek() const {
        constexpr int THURSDAY = 4;
        return (static_cast<int>(std::fmod(std::floor(seconds / SECONDS_PER_DAY), 7)) + 7 + THURSDAY) % 7;
    }

    /// Since the start of Thursday, 1 January 1970.
    double seconds = 0;
};
