/*
 * Runs the system of lives on a clock that the tests control. A heart comes back every 1800
 * seconds up to five, and infinite time runs beside that. What the system stores must survive
 * pauses, quits and kills, so most tests change something, call Restart and compare what a fresh
 * Load gives. Wait takes milliseconds and runs frames, while clock.Advance takes seconds and runs
 * none.
 */
#include "game/flow/lives/heart_system.h"

#include <functional>
#include <tuple>
#include <utility>

#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace {

class HeartSystemTest : public EngineTest {
protected:
    // Making the object and initializing it are separate steps, and the stored lives are read in
    // the second. The reference must not be used after Restart.
    HeartSystem& Load() {
        auto& hearts = Make<HeartSystem>();
        hearts.Initialize();
        return hearts;
    }
};

TEST_F(HeartSystemTest, CatchesUpOnTheTimeSinceItWasWritten) {
    // The stored timer is the time already run towards the next heart, whatever its key says. In
    // the first case 1000 + 2700 = 3700 seconds give two hearts and leave 100, so 1700 remain.
    // Time away below zero counts as none, and values out of range are clamped: -4 hearts become
    // 0, and a timer of 99999 leaves one second.
    const struct {
        int hearts, timer;
        double away;
        int expectedHearts, expectedRemain;
    } cases[] = {{1, 1000, 2700, 3, 1700}, {3, 1000, 2700, 5, 1800}, {5, 0, 1000, 5, 1800},
                 {2, 10, -9000, 2, 1790},  {0, 0, 1e15, 5, 1800},    {-4, 99999, 0, 0, 1},
                 {9, 0, 0, 5, 1800}};
    for (const auto& c : cases) {
        Restart();
        Preferences::SetInt("CurrentHeart", c.hearts);
        Preferences::SetInt("RemainTime", c.timer);
        Preferences::SetString("cachedTimer", fmt::format("{}", Time::LocalSeconds() - c.away));
        const HeartSystem& hearts = Load();
        EXPECT_EQ(hearts.CurrentHeart(), c.expectedHearts) << c.hearts << " hearts, " << c.away << " s away";
        EXPECT_EQ(hearts.RemainTime(), c.expectedRemain) << c.hearts << " hearts, " << c.away << " s away";
    }
}

TEST_F(HeartSystemTest, EveryChangeOfTheLivesOutlastsAKillInTheNextFrame) {
    const std::pair<const char*, std::function<void(HeartSystem&)>> changes[] = {
        {"infinite time", [](HeartSystem& hearts) { hearts.AddInfTime(600); }},
        {"a refill", [](HeartSystem& hearts) { hearts.RecoverFullHeart(); }},
        {"a heart taken", [](HeartSystem& hearts) { hearts.SubtractHeart(1); }},
        {"a heart given", [](HeartSystem& hearts) { hearts.AddHeart(1); }},
    };
    for (const auto& [change, make] : changes) {
        Restart();
        // Emptied for each change, so that nothing written by the one before can make it pass.
        store = {};
        // Two hearts leave room both to take one and to give one.
        Preferences::SetInt("CurrentHeart", 2);
        HeartSystem& hearts = Load();
        make(hearts);
        const std::pair shown(hearts.CurrentHeart(), hearts.InfDuration());
        // The change gets a single frame in which to reach the store.
        Frames(1);
        Restart();
        const HeartSystem& loaded = Load();
        EXPECT_EQ(std::pair(loaded.CurrentHeart(), loaded.InfDuration()), shown) << change;
    }
}

TEST_F(HeartSystemTest, AnUnreadableTimeFillsTheHearts) {
    Preferences::SetInt("CurrentHeart", 0);
    Preferences::SetString("cachedTimer", "noon");
    // With no usable time the hearts are filled rather than left at the stored 0.
    EXPECT_EQ(Load().CurrentHeart(), 5);
    EXPECT_EQ(log.Count("Failed to parse double value."), 1);
}

TEST_F(HeartSystemTest, AHeartComesBackInHalfAnHourOfPlayAndBackground) {
    HeartSystem& hearts = Load();
    hearts.SubtractHeart(2);
    // Ten seconds of play and 1789 in the background make 1799, one short of a heart. The last
    // second of play brings it.
    Wait(10'000);
    runtime->Pause();
    clock.Advance(1789);
    runtime->Resume();
    EXPECT_EQ(hearts.CurrentHeart(), 3);
    Wait(1000);
    EXPECT_EQ(hearts.CurrentHeart(), 4);
}

TEST_F(HeartSystemTest, TimeWithNoFramesInFrontCountsAndOutlastsTheNextSaveAndAKill) {
    const struct {
        const char* lives;
        std::function<void(HeartSystem&)> spend;
        int expectedHearts, expectedRemain, expectedInfinite;
    } cases[] = {
        {"no hearts", [](HeartSystem& hearts) { hearts.SubtractHeart(5); }, 4, 1800, 0},
        {"a heart half come back", [](HeartSystem& hearts) { hearts.SubtractHeart(2); }, 5, 1800, 0},
        {"infinite lives",
         [](HeartSystem& hearts) {
             hearts.SubtractHeart(5);
             hearts.AddInfTime(10'000);
         },
         4, 1800, 2800},
    };
    for (const auto& c : cases) {
        Restart();
        store = {};
        HeartSystem& hearts = Load();
        c.spend(hearts);
        Wait(900'000);
        // 900 seconds with frames and 6300 without make 7200, or four hearts. From none that gives
        // 4, from three it stops at 5, and infinite time falls from 10000 to 2800 while hearts
        // still come back.
        Skip(2 * 3600 - 900);
        // One frame lets the system take in the skipped time.
        Frames(1);
        const auto shown = std::tuple(hearts.CurrentHeart(), hearts.RemainTime(), hearts.InfDuration());
        EXPECT_EQ(shown, std::tuple(c.expectedHearts, c.expectedRemain, c.expectedInfinite)) << c.lives;
        // A pause writes the lives; what it wrote comes back after a kill.
        runtime->Pause();
        Frames(1);
        Kill();
        Restart();
        const HeartSystem& loaded = Load();
        EXPECT_EQ(std::tuple(loaded.CurrentHeart(), loaded.RemainTime(), loaded.InfDuration()), shown)
            << c.lives;
    }
}

TEST_F(HeartSystemTest, AWallClockSetBackInPlayNeitherStopsNorLengthensTheCountdown) {
    HeartSystem& hearts = Load();
    hearts.SubtractHeart(1);
    Wait(10'000);
    // The wall clock goes back a whole day while the game runs. Only the 10 + 20 seconds played
    // count, so 1800 - 30 = 1770 remain.
    clock.utcAtStart -= 86400;
    Wait(20'000);
    EXPECT_EQ(hearts.RemainTime(), 1770);
}

TEST_F(HeartSystemTest, APauseWritesTheLivesButNeverBeforeTheyAreLoaded) {
    Load().SubtractHeart(3);
    runtime->Pause();
    Restart();
    // Made but not initialized, so it holds no loaded lives. If its quit wrote anyway, the two
    // hearts stored by the pause would be lost.
    Make<HeartSystem>();
    runtime->Quit();
    Restart();
    EXPECT_EQ(Load().CurrentHeart(), 2);
}

TEST_F(HeartSystemTest, AQuitFromTheBackgroundKeepsTheTimeSpentThere) {
    Load().SubtractHeart(3);
    runtime->Pause();
    clock.Advance(3600);
    // The quit comes with no resume before it. If it stored a new time without counting the hour
    // away, the two hearts due would be missing.
    runtime->Quit();
    Restart();
    EXPECT_EQ(Load().CurrentHeart(), 4);
}

TEST_F(HeartSystemTest, NoHeartIsTakenWhileInfiniteTimeRuns) {
    HeartSystem& hearts = Load();
    std::vector<bool> statuses;
    const Subscription listening =
        hearts.onInfStatusChange.Subscribe([&](bool on) { statuses.push_back(on); });
    hearts.AddInfTime(2);
    // Nine hearts are more than anyone can hold, yet the check passes while infinite time runs.
    EXPECT_TRUE(hearts.CheckAndShowPopup(9, 1));
    hearts.SubtractHeart(1);
    // Lets the two seconds run out, which must report the change to off exactly once.
    Wait(2000);
    EXPECT_EQ(hearts.CurrentHeart(), 5);
    EXPECT_THAT(statuses, testing::ElementsAre(true, false));
    // Now the check itself takes the heart, as no other call follows before the count drops to 4.
    EXPECT_TRUE(hearts.CheckAndShowPopup(1, 1));
    EXPECT_EQ(hearts.CurrentHeart(), 4);
}

}  // namespace
