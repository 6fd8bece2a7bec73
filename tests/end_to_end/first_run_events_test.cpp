/*
 * Checks which analytics events and attribution tokens a first run sends, and that a second run
 * does not repeat the ones meant for once. LaunchListening subscribes anew in each run, while
 * `tokens` gathers over both; TakeNames gives the events since it was last called.
 */
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "game/flow/game_master.h"
#include "services/local/attribution/local_attribution.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class FirstRunEventsTest : public GameTest {
protected:
    FirstRunEventsTest() {
        // Three cells in a row, with seven red tiles on the right one. Dropping "RRR" in the
        // middle makes 7 + 3 = 10, the level's maxScore, so a single move wins.
        data.files["Level1.dat"] = R"({"maxScore": 10, "mapData": [
            {"CP": {"x": 0, "y": 0}, "TS": ""}, {"CP": {"x": 1, "y": 0}, "TS": "RRRRRRR"},
            {"CP": {"x": -1, "y": 0}, "TS": ""}]})";
    }

    void LaunchListening() {
        Start();
        // Comes between Start and Settle, so that tokens sent while the game settles are heard.
        _attribution = PerRun<LocalAttribution>().onEvent.Subscribe(
            [this](const AttributionEvent& event) { tokens.push_back(event.token); });
        Settle();
    }

    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : TakeEvents()) names.push_back(event.name);
        return names;
    }

    std::vector<std::string> tokens;

private:
    Subscription _attribution;
};

TEST_F(FirstRunEventsTest, AFirstRunTellsItsStoryInOrderAndASecondRepeatsNoneOfIt) {
    LaunchListening();
    EXPECT_THAT(TakeNames(), ElementsAre("fn_load_dependencies_start", "first_open",
                                         "fn_load_dependencies_finish", StartsWith("android_auto_quality_"),
                                         "login_today_1", "user_login", "fn_load_gameplay_start",
                                         "fn_load_gameplay_finish", "fn_level1_start", "level_start"));
    const std::string userId = GameMaster::Instance()->UserID();
    EXPECT_NE(userId, "");

    SetTray({"RRR", "G", "B"});
    Settle();
    Drop(0, {0, 0});
    Settle();
    EXPECT_THAT(TakeNames(), ElementsAre("level_end", "fn_level1_finish"));

    Quit();
    LaunchListening();
    EXPECT_THAT(TakeNames(), ElementsAre("user_login"));
    // The first three are from the first run; the second adds just its own "at_app_open".
    EXPECT_THAT(tokens, ElementsAre("at_first_open", "at_app_open", "at_level_1", "at_app_open"));
    EXPECT_EQ(GameMaster::Instance()->UserID(), userId);
}

}  // namespace
