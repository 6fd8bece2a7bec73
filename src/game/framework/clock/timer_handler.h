#pragma once

#include <functional>
#include <string>

#include "game/framework/clock/calendar_time.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

namespace RozovezEver {

/// The clock, the three offer windows, which run on across restarts, the new-day check and the one-second
/// ticker. Time stamps are seconds since 1970 on the local wall clock, not in universal time.
class TimerHandler : public SingletonMonoNoAutoGen<TimerHandler> {
public:
    // The lengths of the windows, in seconds.
    static constexpr double MAX_NO_ADS_TIMER = 86400;
    static constexpr double MAX_SPECIAL_OFFER_TIMER = 259200;
    static constexpr double MAX_BEGINNER_BUNDLE_TIMER = 604800;

    /// Raised for each second of game time, after the reports of the remaining times.
    static Event<>& onOneSecondTicker();

    static double NowInSeconds() { return Time::LocalSeconds(); }
    static double NowInSecondsUTC() { return Time::UtcSeconds(); }
    static std::string NowInSecondsStr();
    static double GetTimeInSeconds(CalendarTime time) { return time.seconds; }
    static double GetTimeInMiliSeconds(CalendarTime time) { return time.seconds * 1000; }
    static double GetTimeInDays(CalendarTime time) { return time.seconds / CalendarTime::SECONDS_PER_DAY; }
    /// Whole seconds until that hour of the next such day of the week, which may be today; Sunday is 0.
    static double TimeSpanUntilEventEnd(int endDateOfWeek, int offsetInHours);

    /// Takes up the stored windows, starts afresh those with less than a minute left, and tells
    /// `newDayCallback` whether this is the first start of the day.
    void Initialize(const std::function<void(bool)>& newDayCallback = nullptr);
    void ResetBeginnerBundleTimer();
    void InitMissionPassTimer(double endDate);
    void InitRemainTimerUntilEndEvent(double endTimeEvent);
    void InitRemainTimerUntilResetEndlessReward(double endTimeEvent);

    // Remaining seconds. A window that runs out stays at 0 until the next start.
    float GetNoADsSpecialOfferTimer() const { return static_cast<float>(_noAdsSpecialOfferTimer); }
    float GetSpecialOfferTimer() const { return static_cast<float>(_specialOfferTimer); }
    float GetBeginnerBundleTimer() const { return static_cast<float>(_beginnerBundleTimer); }
    /// The game has no free coins to wait for.
    float GetFreeCoin6hTimer() const { return 0; }
    /// As it was at start-up.
    float GetRemainTimerUntilTomorrow() const { return _remainTimerUntilTomorrow; }
    double GetRemainTimerUntilEndEvent() const { return _remainTimerUntilEndEvent; }
    double GetRemainTimerUntilResetEndlessReward() const { return _remainTimerUntilResetEndlessReward; }
    float MissionPassTimer() const { return static_cast<float>(_missionPassTimer); }

    void Update() override;

    // Each second, in this order, with the remaining time.
    Event<float> noAdsSpecialOfferTickerAction;
    Event<float> specialOfferTickerAction;
    Event<float> freeCoin6hTickerAction;
    Event<float> untilTomorrowTickerAction;
    Event<float> untilEndEventTickerAction;
    Event<float> untilResetEndlessRewardTickerAction;
    Event<float> beginnerBundleTickerAction;
    Event<float> MissionPassTickerAction;

    Event<> eventEndTimeAction;
    Event<> endlessRewardEndTimeAction;
    Event<> OnMissionPassEndAction;

    // The player's day stamp: the midnight that began the last day played. Bind both before Initialize.
    std::function<std::string()> getTodayTime;
    std::function<void(std::string)> setTodayTime;

private:
    bool CheckNewDay();
    void Tick();

    // Doubles, because a float that holds a week is too coarse to take a frame from.
    double _noAdsSpecialOfferTimer = 0;
    double _specialOfferTimer = 0;
    double _beginnerBundleTimer = 0;
    double _remainTimerUntilEndEvent = 0;
    double _remainTimerUntilResetEndlessReward = 0;
    double _missionPassTimer = 0;
    double _ticker = 0;
    float _remainTimerUntilTomorrow = 0;
};

}  // namespace RozovezEver
