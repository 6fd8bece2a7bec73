/*
 * Tests offer windows, the change of day and the per-second events of TimerHandler on a clock that
 * the test moves. StartAfter is the core: it ends the run, shifts the start time and builds a new
 * handler, so only stored values link one run to the next. Window ends lie in Preferences, while
 * the day's stamp is kept by the fixture through two callbacks.
 */
#include "game/framework/clock/timer_handler.h"

#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace {

using RozovezEver::TimerHandler;

class TimerHandlerTest : public EngineTest {
protected:
    /// Leaves, lets that many seconds pass, and starts again.
    TimerHandler& StartAfter(double seconds) {
        runtime->Quit();
        Restart();
        clock.utcAtStart += seconds;
        auto& timers = Make<TimerHandler>();
        // The stamp lives in the fixture, so it survives Restart and tells the next Initialize
        // which day was seen last.
        timers.getTodayTime = [this] { return stamp; };
        timers.setTodayTime = [this](std::string today) { stamp = std::move(today); };
        timers.Initialize([this](bool newDay) { isNewDay = newDay; });
        return timers;
    }

    std::string stamp;
    bool isNewDay = false;
};

TEST_F(TimerHandlerTest, AWindowRunsOnAcrossRestartsUntilItsLastMinute) {
    EXPECT_EQ(StartAfter(0).GetNoADsSpecialOfferTimer(), 86400);
    // What is stored is the end of the window in UTC seconds, 1780315200 + 86400, not the time
    // left.
    EXPECT_EQ(Preferences::GetString("NO_ADS_OFFER"), "1780401600");
    // With 61 seconds left the window runs on. 31 seconds later only 30 remain, under a minute, so
    // a new day-long window starts.
    EXPECT_EQ(StartAfter(86400 - 61).GetNoADsSpecialOfferTimer(), 61);
    const TimerHandler& rearmed = StartAfter(31);
    EXPECT_EQ(rearmed.GetNoADsSpecialOfferTimer(), 86400);
    // The other offer runs for three days from the first start: 259200 - 86370 = 172830, which is
    // two days and 30 seconds.
    EXPECT_EQ(rearmed.GetSpecialOfferTimer(), 2 * 86400 + 30);
    // With the clock set back two days, the stored end lies further ahead than a whole window, so
    // the window starts afresh.
    EXPECT_EQ(StartAfter(-2 * 86400).GetNoADsSpecialOfferTimer(), 86400);

    // "nan" would parse as a number but can't be an end time; it is replaced by a full window of
    // seven days.
    Preferences::SetString("BEGINNER_BUNDLE", "nan");
    EXPECT_EQ(StartAfter(5 * 86400).GetBeginnerBundleTimer(), 604800);
}

TEST_F(TimerHandlerTest, ADayBeginsAtLocalMidnight) {
    // The clock starts at noon UTC, so it is 19:00 here and five hours remain. The stamp is local
    // midnight counted in local seconds.
    clock.utcOffset = 7 * 3600;
    EXPECT_EQ(StartAfter(0).GetRemainTimerUntilTomorrow(), 5 * 3600);
    EXPECT_TRUE(isNewDay);
    EXPECT_EQ(stamp, "1780272000");
    // It is a Monday, seven in the evening.
    EXPECT_EQ(TimerHandler::TimeSpanUntilEventEnd(0, 20), 6 * 86400 + 3600);
    StartAfter(5 * 3600 - 1);
    EXPECT_FALSE(isNewDay);
    StartAfter(1);
    EXPECT_TRUE(isNewDay);
}

TEST_F(TimerHandlerTest, EvenAWeekCountsDownFrameByFrameAndEachSecondTicks) {
    TimerHandler& timers = StartAfter(0);
    std::string heard;
    timers.Listen(TimerHandler::onOneSecondTicker(), [&] { heard += 't'; });
    timers.Listen(timers.beginnerBundleTickerAction, [&](float) { heard += 'b'; });
    timers.Listen(timers.OnMissionPassEndAction, [&] { heard += '!'; });
    timers.InitMissionPassTimer(TimerHandler::NowInSeconds() + 1.5);
    Wait(3500);
    // Within each second the bundle's tick comes before the general one. The mission pass ends at
    // 1.5 seconds, between the first and second pair.
    EXPECT_EQ(heard, "bt!btbt");
    // Near 604800 a float moves in steps of 1/16 second, so subtracting a frame shorter than 1/32
    // from it would change nothing. The countdown must not be accumulated that way.
    EXPECT_EQ(timers.GetBeginnerBundleTimer(), 604796.5f);
    EXPECT_EQ(timers.MissionPassTimer(), 0);
}

}  // namespace
