#pragma once

#include "game/framework/clock/timer_handler.h"

inline constexpr float AWEEK = 7;

/// Today's local date as whole days since 1970, the form in which the offers keep their dates.
inline float TodayDayNumber() {
    return static_cast<float>(RozovezEver::TimerHandler::GetTimeInDays(CalendarTime::Today()));
}
