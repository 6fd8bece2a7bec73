/*
 * Starts the game under healthy and broken conditions and checks that the player can soon play a
 * level. Each test sets up services, data files, the clock or the saved profile before a launch,
 * because the start itself is what is tested. Most then click through to a running board, which
 * proves more than a loading view that has gone.
 */
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_panel.h"
#include "game/screens/loading_view.h"
#include "hosts/headless/recording_log.h"
#include "services/local/service_switches.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::Not;

class StartUpTest : public GameTest {
protected:
    /// Starts at level 3, and gives the seconds until the player can act.
    double SecondsToHome() {
        // The fixture's own clock is read, so the result does not depend on how fast the test
        // machine is.
        const double start = clock.real;
        LaunchAt(3);
        return clock.real - start;
    }

    // Needs the game at home, where "Play" is, and leaves it inside a level, so a new launch has
    // to come before the next call.
    void ExpectPlayable() {
        EXPECT_THAT(State().views, Not(Contains("LoadingView")));
        Click("Play");
        ASSERT_EQ(State().state, "RUNNING");
        EXPECT_FALSE(State().board->tray.at(0).empty());
    }
};

TEST_F(StartUpTest, AHealthyStartWaitsForNoTimeOutAndLogsNoError) {
    EXPECT_LT(SecondsToHome(), 1.5);
    EXPECT_EQ(log.Count("Timeout"), 0);
    for (const RecordingLog::Line& line : log.lines) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    ExpectPlayable();
}

TEST_F(StartUpTest, EndsWithinItsLimitsWhateverServicesFailOrHang) {
    constexpr int SERVICES = static_cast<int>(ServiceId::Count);
    // The limits add up as if every one ran out after the other: 7 seconds, and with the 1.5 of a
    // healthy start 8.5 in all.
    constexpr double ALL_TIME_OUTS = 2 + 2 + 3;
    for (const ServiceMode mode : {ServiceMode::Fail, ServiceMode::Hang}) {
        // Each service alone, and then all of them.
        for (int broken = 0; broken <= SERVICES; ++broken) {
            SCOPED_TRACE(fmt::format("service {} in mode {}", broken, static_cast<int>(mode)));
            // Sets every service in each round, so nothing stays broken from the round before. The
            // last round, with `broken` equal to SERVICES, breaks them all.
            for (int id = 0; id < SERVICES; ++id)
                switches.SetMode(static_cast<ServiceId>(id),
                                 id == broken || broken == SERVICES ? mode : ServiceMode::Ok);
            EXPECT_LT(SecondsToHome(), ALL_TIME_OUTS + 1.5);
            ExpectPlayable();
        }
    }
}

TEST_F(StartUpTest, SurvivesAMissingOrDamagedDataFile) {
    for (const char* file :
         {"version.txt", "Localizations/en.txt", "remote_config.json", "BoosterConfig.dat",
          "PackagesData.dat", "NoadsConfig.dat", "ConditionConfig.dat", "store_catalog.json"}) {
        for (const std::optional<std::string>& content :
             {std::optional<std::string>(), std::optional<std::string>("[{\"")}) {
            SCOPED_TRACE(file);
            // Replaces the whole map, so only one file is bad at a time: no content means that it
            // is absent, and the cut-off JSON that it is damaged.
            data.files = {{file, content}};
            LaunchAt(3);
            ExpectPlayable();
        }
    }
}

TEST_F(StartUpTest, AClockSetBackOrFarForwardCostsNoHeart) {
    constexpr double YEAR = 365 * 24 * 3600;
    LaunchAt(3);
    // The jumps add up: first 10 years back, then 290 ahead of the starting time. 300 years are
    // 9,460,800,000 seconds, more than a 32-bit int holds.
    for (const double jump : {-10 * YEAR, 300 * YEAR}) {
        Quit();
        clock.utcAtStart += jump;
        Launch();
        EXPECT_EQ(State().hearts, 5);
        ExpectPlayable();
    }
}

// A new player goes straight into the first level, and a returning one home: the bar ends full either way.
TEST_F(StartUpTest, TheLoadingBarIsFullWhenItBeginsToFade) {
    for (const bool returning : {false, true}) {
        SCOPED_TRACE(returning ? "returning" : "new");
        profile = returning ? R"({"isOldUser": true, "currentLevel": 2})" : "";
        bool seen = false;
        std::optional<std::string> shownAtFade;
        afterFrame = [&] {
            const LoadingView* bar = World::Current().Find<LoadingView>();
            const UIPanel* view = bar ? bar->Object().GetInParent<UIPanel>() : nullptr;
            if (!view || shownAtFade) return;
            // The view may also be invisible before it first shows, so only a change from visible
            // to invisible counts. The text is taken once, at that first change.
            seen |= view->IsVisible();
            if (seen && !view->IsVisible()) shownAtFade = bar->percentage->Text();
        };
        Launch();
        // The hook refers to variables of this round, so it must go before they do.
        afterFrame = nullptr;
        EXPECT_EQ(shownAtFade, "100%");
        EXPECT_EQ(State().state, returning ? "HOME" : "RUNNING");
    }
}

}  // namespace
