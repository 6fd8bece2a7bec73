#include "hosts/headless/driver/driver.h"

#include <fstream>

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
    for (const char* line :
         {"", "dance", "wait", "wait -1", "wait nan", "wait 5 5", "wait 5s", "press 1", "tap",
          "tap Nothing\xff", "skip -1", "service ads", "service tea ok", "quit now"}) {
        const json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer.at("error"), "") << line;
    }
    EXPECT_EQ(clock.real, 0);
}

TEST_F(DriverTest, GameTimePassesOnlyInFramesOfTheForeground) {
    Start();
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
    EXPECT_EQ(Ask("state")["level"], 7);
    EXPECT_EQ(Screen::Current().SafeArea(), (Rect{{0, 52}, {600, 728}}));

    for (const auto& [ending, coins] : {std::pair("quit", 11), std::pair("kill", 22)}) {
        GameMaster::Instance()->GetUserProfile().SetInGameCurrency(coins);
        Ask(ending);
        Start();
        Wait(10'000);
        EXPECT_EQ(Ask("state")["coins"], 11) << ending;
    }
    EXPECT_THAT(store.entries, testing::IsEmpty());
}

TEST_F(DriverTest, FaultyOptionsAreRefused) {
    const std::vector<std::string> faulty[] = {{"--fast"},          {"--seed"},
                                               {"--seed", "one"},   {"--size", "540"},
                                               {"--size", "0x100"}, {"--profile", "/none"}};
    for (const auto& options : faulty) EXPECT_THROW(Configure(options), DriveError) << options.back();
}

}  // namespace
