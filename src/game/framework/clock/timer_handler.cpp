/*
 * Keeps a set of countdowns in game time and reports them once a second. Initialize reads the
 * stored wall-clock ends and turns them into remaining seconds; from then on Update takes the
 * frame time from them and does not look at the wall clock. An end date handed to one of the Init
 * methods becomes remaining seconds in the same way. In each frame the countdowns and their end
 * events come first, and Tick then reports the lowered values.
 */
#include "game/framework/clock/timer_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/preferences.h"
#include "game/framework/utils/common_utils.h"

namespace RozovezEver {

namespace {

namespace CommonUtils = Quendal::GameFramework::CommonUtils;

/// The preference that holds a window's end, and the window's length.
struct OfferWindow {
    std::string_view key;
    double length;
};

constexpr OfferWindow NO_ADS_OFFER{"NO_ADS_OFFER", TimerHandler::MAX_NO_ADS_TIMER};
constexpr OfferWindow SPECIAL_OFFER{"SPECIAL_OFFER", TimerHandler::MAX_SPECIAL_OFFER_TIMER};
constexpr OfferWindow BEGINNER_BUNDLE{"BEGINNER_BUNDLE", TimerHandler::MAX_BEGINNER_BUNDLE_TIMER};

struct Ticker {
    Event<> onSecond;
};

// Stores the end as a wall-clock time rather than the seconds left, so the window goes on
// shrinking while the game is closed.
double StartAfresh(const OfferWindow& window) {
    Preferences::SetString(window.key,
                           CommonUtils::ConverDoubleToString(TimerHandler::NowInSeconds() + window.length));
    return window.length;
}

// An end read as 0 lies far in the past, so the window starts afresh. With 59 seconds left it also
// starts again at its full length; with 60 it goes on from 60.
double TakeUp(const OfferWindow& window) {
    constexpr double MIN_REMAINING = 60;
    const double end = CommonUtils::TryGetDouble(Preferences::GetString(window.key), 0);
    // The cap keeps a clock that was set back from lengthening the window.
    const double remaining = std::min(end - TimerHandler::NowInSeconds(), window.length);
    return remaining < MIN_REMAINING ? StartAfresh(window) : remaining;
}

/// Answers whether the timer ran out in this frame.
bool CountDown(double& timer) {
    // A timer that has already ended answers false, so its end is reported in one frame only.
    if (timer <= 0) return false;
    // The clamp makes the comparison with 0 exact: 0.01 left and a frame of 0.016 give 0 and true,
    // not -0.006.
    timer = std::max(timer - Time::Delta(), 0.0);
    return timer == 0;
}

}  // namespace

Event<>& TimerHandler::onOneSecondTicker() {
    return PerRun<Ticker>().onSecond;
}

std::string TimerHandler::NowInSecondsStr() {
    return CommonUtils::ConverDoubleToString(NowInSeconds());
}

// Adding 7 keeps the remainder from going negative: from a Friday (5) to a Monday (1) it is (1 - 5
// + 7) % 7 = 3 days. This holds for days from 0 to 6.
double TimerHandler::TimeSpanUntilEventEnd(int endDateOfWeek, int offsetInHours) {
    const CalendarTime today = CalendarTime::Today();
    const CalendarTime end =
        today.AddDays((endDateOfWeek - today.DayOfWeek() + 7) % 7).AddHours(offsetInHours);
    return std::trunc(end.seconds) - std::trunc(NowInSeconds());
}

void TimerHandler::Initialize(const std::function<void(bool)>& newDayCallback) {
    _noAdsSpecialOfferTimer = TakeUp(NO_ADS_OFFER);
    _specialOfferTimer = TakeUp(SPECIAL_OFFER);
    _beginnerBundleTimer = TakeUp(BEGINNER_BUNDLE);
    // The new stamp is already stored, and the timers are set, by the time the callback runs.
    const bool isNewDay = CheckNewDay();
    if (newDayCallback) newDayCallback(isNewDay);
}

bool TimerHandler::CheckNewDay() {
    const CalendarTime today = CalendarTime::Today();
    // At 22:00 this is 7200.
    _remainTimerUntilTomorrow = static_cast<float>(today.AddDays(1).seconds - NowInSeconds());
    // Without a bound getter the stamp is empty, which makes each start count as a new day.
    const std::string stamp = getTodayTime ? getTodayTime() : "";
    const bool isNewDay =
        stamp.empty() || today.seconds - CommonUtils::TryGetDouble(stamp, 0) >= CalendarTime::SECONDS_PER_DAY;
    // The midnight is stored, not the current time. A stamp of 22:00 would lie only 7200 seconds
    // before the next midnight, and the next day would not count as new.
    if (isNewDay && setTodayTime) setTodayTime(CommonUtils::ConverDoubleToString(today.seconds));
    return isNewDay;
}

void TimerHandler::ResetBeginnerBundleTimer() {
    _beginnerBundleTimer = StartAfresh(BEGINNER_BUNDLE);
}

// A date that has passed gives 0, for which CountDown never reports an end.
void TimerHandler::InitMissionPassTimer(double endDate) {
    _missionPassTimer = std::max(endDate - NowInSeconds(), 0.0);
}

// An end that has passed leaves a negative number. CountDown does not touch it, so the end event
// is not raised.
void TimerHandler::InitRemainTimerUntilEndEvent(double endTimeEvent) {
    _remainTimerUntilEndEvent = endTimeEvent - NowInSeconds();
}

void TimerHandler::InitRemainTimerUntilResetEndlessReward(double endTimeEvent) {
    _remainTimerUntilResetEndlessReward = endTimeEvent - NowInSeconds();
}

void TimerHandler::Update() {
    CountDown(_noAdsSpecialOfferTimer);
    CountDown(_specialOfferTimer);
    CountDown(_beginnerBundleTimer);
    if (CountDown(_remainTimerUntilEndEvent)) eventEndTimeAction.Raise();
    if (CountDown(_remainTimerUntilResetEndlessReward)) endlessRewardEndTimeAction.Raise();
    if (CountDown(_missionPassTimer)) OnMissionPassEndAction.Raise();
    _ticker += Time::Delta();
    if (_ticker < 1) return;
    // Taking 1 away instead of resetting keeps the fraction, so the ticks do not drift. After a
    // frame of 2.5 seconds 1.5 remain, and the next frame ticks again.
    _ticker -= 1;
    Tick();
}

void TimerHandler::Tick() {
    noAdsSpecialOfferTickerAction.Raise(GetNoADsSpecialOfferTimer());
    specialOfferTickerAction.Raise(GetSpecialOfferTimer());
    freeCoin6hTickerAction.Raise(GetFreeCoin6hTimer());
    untilTomorrowTickerAction.Raise(_remainTimerUntilTomorrow);
    untilEndEventTickerAction.Raise(static_cast<float>(_remainTimerUntilEndEvent));
    untilResetEndlessRewardTickerAction.Raise(static_cast<float>(_remainTimerUntilResetEndlessReward));
    beginnerBundleTickerAction.Raise(GetBeginnerBundleTimer());
    MissionPassTickerAction.Raise(MissionPassTimer());
    onOneSecondTicker().Raise();
}

}  // namespace RozovezEver
