/*
 * Checks the text commands and start options by which the headless host is driven. The driver
 * works on the test fixture itself, so a command and a direct call such as Wait or Click act on
 * the same game and clock. Each command line gets one JSON answer, and most checks read either
 * that answer or the game's state after it. A game has to be started before commands are sent, and
 * options are set before the start.
 */
#include "hosts/headless/driver/driver.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/screen.h"
#include "game/flow/game_master.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

using nlohmann::json;

namespace {

class DriverTest : public GameTest {
protected:
    json Ask(std::string_view line) { return json::parse(Driver::Execute(*this, line)); }
    void Configure(const std::vector<std::string>& options) { Driver::Configure(*this, options); }
};

TEST_F(DriverTest, AFaultyCommandIsAnErrorAndRunsNoFrame) {
    Start();
    // Besides unknown words, these are missing, surplus, negative and non-numeric arguments. The
    // name with the byte \xff is not valid UTF-8, which nlohmann's dump refuses by default, and
    // the answer must still be JSON that parses.
    for (const char* line :
         {"", "dance", "wait", "wait -1", "wait nan", "wait 5 5", "wait 5s", "press 1", "tap",
          "tap Nothing\xff", "skip -1", "service ads", "service tea ok", "quit now"}) {
        const json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer.at("error"), "") << line;
    }
    // A clock still at zero shows that none of the commands ran a frame before it was refused.
    EXPECT_EQ(clock.real, 0);
}

TEST_F(DriverTest, GameTimePassesOnlyInFramesOfTheForeground) {
    Start();
    // wait counts milliseconds and skip counts seconds. Game time gets only the two waits in the
    // foreground, 0.5 + 0.5 = 1, while real time gets 0.5 + 100 + 2 + 0.5 = 103. The carriage
    // return at the end of the first line must do no harm.
    for (const char* line : {"wait 500\r", "skip 100", "pause", "wait 2000", "resume", "wait 500"})
        ASSERT_EQ(Ask(line), json({{"ok", true}})) << line;
    EXPECT_NEAR(Time::Now(), 1, 1e-6);
    EXPECT_NEAR(Time::RealSeconds(), 103, 1e-6);
}

TEST_F(DriverTest, AQuitSavesAndAKillDoesNot) {
    const TemporaryFolder folder;
    std::ofstream(folder.path / "profile") << R"({"isOldUser": true, "currentLevel": 6})";
    Configure({"--home", folder.path, "--profile", folder.path / "profile", "--size", "600x800", "--notch"});
    Start();
    Wait(10'000);
    // The profile counts levels from 0 and the state from 1, so 6 is told as 7.
    EXPECT_EQ(Ask("state")["level"], 7);
    EXPECT_EQ(Screen::Current().SafeArea(), (Rect{{0, 52}, {600, 728}}));

    // The order matters: quit saves 11, and the kill that follows loses 22, so the next start
    // finds 11 again. With the two swapped, there would be no saved 11 for the kill to fall back
    // to.
    for (const auto& [ending, coins] : {std::pair("quit", 11), std::pair("kill", 22)}) {
        GameMaster::Instance()->GetUserProfile().SetInGameCurrency(coins);
        Ask(ending);
        Start();
        Wait(10'000);
        EXPECT_EQ(Ask("state")["coins"], 11) << ending;
    }
    // With a home folder given, the saves go there and the fixture's own store stays untouched.
    EXPECT_THAT(store.entries, testing::IsEmpty());
}

// Each of the labels, in their order, with the box around its letters: x and y of the top left, width,
// height.
TEST_F(DriverTest, TheStateTellsWhereEachTextIsDrawn) {
    // A box is x, y, width and height, so the right and lower edges are sums. Edges that touch
    // count as inside.
    const auto inside = [](const json& inner, const json& outer) {
        return inner[0] >= outer[0] && inner[1] >= outer[1] &&
               inner[0].get<int>() + inner[2].get<int>() <= outer[0].get<int>() + outer[2].get<int>() &&
               inner[1].get<int>() + inner[3].get<int>() <= outer[1].get<int>() + outer[3].get<int>();
    };
    LaunchAt(18);
    while (!State().popups.empty()) Click("Close");
    json state = Ask("state");
    ASSERT_EQ(state["texts"].size(), state["labels"].size());
    for (size_t i = 0; i < state["labels"].size(); ++i) {
        const json& text = state["texts"][i];
        EXPECT_EQ(text["text"], state["labels"][i]);
        EXPECT_GT(text["rect"][2], 0) << text;
        EXPECT_TRUE(inside(text["rect"], {0, 0, 540, 1170})) << text;
    }
    // Texts are found by their "text" and controls by their "name". The state is captured by
    // reference, so after the next Ask the same function searches the new state. A name that is
    // not found gives a null value.
    const auto find = [&state](const char* key, std::string_view name) {
        for (const json& entry : state[key]) {
            if (entry.value("text", entry.value("name", "")) == name) return entry["rect"];
        }
        return json();
    };
    const json play = find("texts", "Play");
    EXPECT_TRUE(inside(play, find("controls", "Play"))) << play;
    // The letters are narrower than the button, and as high as its text is.
    EXPECT_LT(play[2].get<int>(), find("controls", "Play")[2].get<int>() / 2);

    // The locks' scores stand on the board, drawn in the world.
    Click("Play");
    state = Ask("state");
    const json lock = find("texts", "50");
    ASSERT_FALSE(lock.is_null());
    const float middle = lock[1].get<float>() + lock[3].get<float>() / 2;
    // The lock's label has no link to its cell in the state, so it is matched by place: its middle
    // must lie within 20 pixels sideways and 40 up or down of some cell.
    EXPECT_TRUE(std::any_of(state["board"]["cells"].begin(), state["board"]["cells"].end(),
                            [&](const json& cell) {
                                return std::abs(cell["at"][0].get<float>() -
                                                (lock[0].get<float>() + lock[2].get<float>() / 2)) < 20 &&
                                       std::abs(cell["at"][1].get<float>() - middle) < 40;
                            }))
        << lock;
}

TEST_F(DriverTest, FaultyOptionsAreRefused) {
    // The cases are an unknown option, a missing value, a seed that is no number, a size without a
    // height, a size with a width of 0, and a profile that does not exist. "0x100" is read as
    // width by height, not as a hexadecimal number.
    const std::vector<std::string> faulty[] = {{"--fast"},          {"--seed"},
                                               {"--seed", "one"},   {"--size", "540"},
                                               {"--size", "0x100"}, {"--profile", "/none"}};
    for (const auto& options : faulty) EXPECT_THROW(Configure(options), DriveError) << options.back();
}

}  // namespace
