/*
 * Drives developer mode as a player would: a word keyed in Morse on two switches of the settings
 * gives a level its Console, which takes typed commands. Key enters a word and notes in _accepted
 * whether the game announced it, and Run submits one command. The tests cover what turns the mode
 * on, what the commands do, and when ads and purchases come free, which hangs on IsForTesting of
 * the two services.
 */
#include "game/flow/developer/developer_mode.h"

#include <string_view>

#include "engine/core/input.h"
#include "hosts/headless/board_probe.h"
#include "services/local/ads/local_ads.h"
#include "services/local/store/local_store.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class DeveloperModeTest : public GameTest {
protected:
    static constexpr std::string_view QZV = "--.- --.. ...-";

    /// Keys a word on the switches of the settings at home.
    void Key(std::string_view morse) {
        Click("Settings");
        for (const char signal : morse) {
            if (signal != ' ') Tap(signal == '-' ? "Music" : "Sound");
            // The long rest ends a letter, the short one keeps the signals of a letter together.
            Wait(signal == ' ' ? 600 : 100);
        }
        // No space follows the last letter, so this rest ends it before the labels are read.
        Wait(600);
        _accepted = testing::Value(State().labels, Contains("Cheat is activated"));
        Click("Close");
    }

    void EnterLevelAsDeveloper() {
        LaunchAt(2);
        Key(QZV);
        Click("Play");
    }

    void Run(std::string_view command) {
        // Whatever popup is up is taken for the console, so a test has to close other popups
        // before its next command.
        if (State().popups.empty()) Click("Console");
        Click("Command");
        Type(command);
        Click("Submit");
    }

    bool _accepted = false;
};

TEST_F(DeveloperModeTest, OnlyTheWordSwitchesItOnAndARestartSwitchesItOff) {
    LaunchAt(3);
    // Lacks just the last signal of the right word, so a near miss must fail.
    Key("--.- --.. ...");
    EXPECT_FALSE(_accepted);
    Key(QZV);
    EXPECT_TRUE(_accepted);
    Click("Play");
    EXPECT_TRUE(State().HasControl("Console"));

    Restart();
    Settle();
    Click("Play");
    EXPECT_FALSE(State().HasControl("Console"));
    EXPECT_EQ(log.Count("qzv"), 0);
}

TEST_F(DeveloperModeTest, ARemoteWordReplacesTheInstalledOneAndIsNotLogged) {
    remote = R"({"CheatPass": "xj"})";
    LaunchAt(3);
    Key(QZV);
    EXPECT_FALSE(_accepted);
    Key("-..- .---");
    EXPECT_TRUE(_accepted);
    EXPECT_EQ(log.Count("xj"), 0);
}

TEST_F(DeveloperModeTest, EachCommandHasItsEffect) {
    EnterLevelAsDeveloper();
    Run("stack llw");
    EXPECT_THAT(State().board->tray, Each("LLW"));
    Run("score 7");
    EXPECT_EQ(State().board->score[0], 7);
    Run("ADIntel");
    EXPECT_THAT(State().labels, Contains("Initialized"));
    Click("Close");
    Run("FPS");
    Wait(1000);
    EXPECT_THAT(State().labels, Contains(HasSubstr("FPS (")));
    Click("Close");

    Run("goto 12");
    EXPECT_THAT(State().labels, Contains("Level 12"));
    // The 7 set above is gone: the jump starts the new level from nothing.
    EXPECT_EQ(State().board->score[0], 0);
    EXPECT_THAT(State().board->tray, Each(Not(IsEmpty())));
    Run("win");
    EXPECT_EQ(State().level, 13);
    EXPECT_TRUE(State().HasControl("Claim"));
}

TEST_F(DeveloperModeTest, BadArgumentsChangeNothing) {
    EnterLevelAsDeveloper();
    const BoardProbe::Board before = *State().board;
    // The long numbers do not fit a 32-bit int, whose largest value is 2147483647. The others are
    // negative, lack their argument, have one of the wrong form, or name no command.
    for (const char* command : {"score 99999999999", "score -5", "goto 99999999999", "goto", "stack",
                                "stack 123", "stack n", "dance"}) {
        SCOPED_TRACE(command);
        Run(command);
        EXPECT_EQ(State().level, 2);
        EXPECT_EQ(State().board->score, before.score);
        EXPECT_EQ(State().board->tray, before.tray);
        if (!State().popups.empty()) Click("Close");
    }
}

TEST_F(DeveloperModeTest, ADeveloperPaysNothingAndSeesNoAd) {
    EnterLevelAsDeveloper();
    const int coins = State().coins;
    Run("win");
    Click("ClaimDouble");
    // The plain claim pays 30, as the last test shows, so the doubled one pays 60, and here
    // without an ad.
    EXPECT_EQ(State().coins, coins + 60);
    Click("Pause");
    Click("Quit");
    Click("AddCoins");
    Click("Small Golds Package");
    Wait(4000);
    EXPECT_FALSE(State().overlay);
    EXPECT_GT(State().coins, coins + 60);
}

/// What a real SDK behind the same interfaces says of itself.
class PaidStore : public LocalStore {
public:
    bool IsForTesting() const override { return false; }
};

class PaidAds : public LocalAds {
public:
    bool IsForTesting() const override { return false; }
};

TEST_F(DeveloperModeTest, WithAStoreAndAdsThatArePaidForTheWordGetsNothingFree) {
    // Has to be set before the launch, which is inside EnterLevelAsDeveloper.
    provideServices = [](Runtime& run) {
        run.Provide<StoreService>(PerRun<PaidStore>());
        run.Provide<AdService>(PerRun<PaidAds>());
    };
    EnterLevelAsDeveloper();
    const int coins = State().coins;
    Run("win");
    Click("ClaimDouble");
    EXPECT_EQ(State().overlay, "ad");
    Click("Cancel");
    EXPECT_EQ(State().coins, coins);
    Click("Close");
    Click("Claim");
    Click("AddCoins");
    Click("Small Golds Package");
    EXPECT_EQ(State().overlay, "purchase");
    Click("Cancel");
    // The cancelled ad and the cancelled purchase add nothing; the 30 are from the plain claim.
    EXPECT_EQ(State().coins, coins + 30);
}

}  // namespace
