/*
 * Tests the home screen through its controls: turning pages, the map's climb after wins, the
 * refill of hearts, the switches of the settings and its links. Each test launches at a level,
 * acts by name or by swipe, and compares what State() shows with the game's own objects or the
 * device.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/flow/game_master.h"
#include "game/flow/lives/heart_system.h"
#include "game/framework/sound/sound_helper.h"
#include "game/framework/sound/sound_settings.h"
#include "levels/play/player.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

class HomeTest : public GameTest {
protected:
    void Swipe(float distance) {
        constexpr int STEPS = 8;
        const Vec2 start(270, 500);
        Press(start);
        // Moves in eight equal steps, so a swipe of 120 goes 15 at a time, as a finger would and
        // not in one leap.
        for (int step = 1; step <= STEPS; ++step)
            Move(start + Vec2(distance * static_cast<float>(step) / STEPS, 0));
        Release();
        Settle();
    }
};

TEST_F(HomeTest, PagesTurnByTapAndBySwipeAndStopAtTheEnds) {
    LaunchAt(3);
    Click("Shop");
    EXPECT_FALSE(State().HasControl("Play"));
    // The shop is the first page, so this swipe must do nothing; the next one then reaches home.
    // The same is tried at the other end, where the second swipe to the left must not count
    // either.
    Swipe(120);
    Swipe(-120);
    EXPECT_TRUE(State().HasControl("Play"));
    Swipe(-120);
    EXPECT_FALSE(State().HasControl("Play"));
    Swipe(-120);
    Swipe(120);
    Click("Play");
    EXPECT_EQ(State().state, "RUNNING");
}

TEST_F(HomeTest, TheMapClimbsEveryLevelWonAndThenStartsTheNext) {
    for (const int wins : {1, 5, 20}) {
        SCOPED_TRACE(wins);
        LaunchAt(2);
        Click("Play");
        // Raises the level directly, without playing, so that the map has several levels to climb
        // at once.
        for (int win = 0; win < wins; ++win) GameMaster::Instance()->IncreaseLevel();
        Click("Pause");
        Tap("Quit");
        std::vector<std::string> lastSeen;
        // Goes frame by frame because the level starts by itself and home is soon gone. The labels
        // of the last frame at home are kept, and the loop cannot end before home has been seen.
        do {
            Frames();
            if (State().state == "HOME") lastSeen = State().labels;
        } while (lastSeen.empty() || State().state == "HOME");
        // After 5 wins from level 2 the map has to show 7, the level to play, and also 10.
        EXPECT_THAT(lastSeen, IsSupersetOf({std::to_string(2 + wins), std::to_string(5 + wins)}));
        Settle();
        EXPECT_THAT(State().labels, Contains(fmt::format("Level {}", 2 + wins)));
    }
}

TEST_F(HomeTest, ARefillCostsWhatItShowsAndFillsTheHearts) {
    LaunchAt(3, R"("ingameCurrency": 5000)");
    HeartSystem::Instance()->SubtractHeart(2);
    // Read after the hearts are taken and before the refill, so that it is the price of this very
    // purchase.
    const int price = HeartSystem::Instance()->GetRefillPrice();
    Click("AddHearts");
    EXPECT_THAT(State().labels, Contains(testing::StartsWith(std::to_string(price))));
    Click("Refill");
    EXPECT_EQ(State().hearts, 5);
    EXPECT_EQ(State().coins, 5000 - price);
    EXPECT_THAT(State().labels, Contains(std::to_string(5000 - price)));
}

TEST_F(HomeTest, EverySwitchSurvivesAKill) {
    const auto read = [] {
        const SoundSettings& sound = SoundHelper::Instance().Settings();
        return std::vector{sound.IsMusicOn(), sound.IsSfxOn(), sound.IsVibrateOn(),
                           HexaBaseTile::showTopTileCount()};
    };
    LaunchAt(3);
    std::vector<bool> expected = read();
    // Expects the opposite of whatever the switches were, so the test does not depend on their
    // defaults.
    expected.flip();
    Click("Settings");
    for (const char* name : {"Music", "Sound", "Vibration", "ShowNumber"}) Click(name);
    EXPECT_EQ(read(), expected);

    // There is no quit before the next launch, so the switches must have been saved by the time of
    // the pause.
    Pause();
    Launch();
    Click("Play");
    EXPECT_EQ(read(), expected);
}

TEST_F(HomeTest, TheLinksOfTheSettingsOpenSecurePages) {
    LaunchAt(3);
    Click("Settings");
    for (const char* name : {"Rate", "Terms", "Privacy"}) Click(name);
    // Exactly three, so each link opens one page and none opens twice.
    EXPECT_THAT(device.openedUrls, testing::AllOf(SizeIs(3), testing::Each(testing::StartsWith("https://"))));
}

}  // namespace
