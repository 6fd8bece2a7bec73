/*
 * Runs several installs in turn against one set of online records to check signing in, carrying
 * progress over and the leaderboard. Install wipes the device's own store but leaves
 * `onlineRecords`, so what a later install knows of an earlier one has come through the online
 * store. The tests break a service through `switches` and then restore it, to see that the same
 * screen can be used again.
 */
#include <algorithm>

#include "engine/ui/widgets/scroll_view.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game_master.h"
#include "game/online/leaderboard/page/leader_board_menu.h"
#include "services/local/online/json_tree.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class OnlinePlay : public GameTest {
protected:
    /// Another player's phone, on the same online store, at the home screen.
    void Install(int level, int coins, const char* locale = "en_GB") {
        // The running game must end before its store is emptied, or it could still write the
        // former player's progress into the new install.
        Quit();
        store.entries.clear();
        device.locale = locale;
        LaunchAt(level, fmt::format(R"("ingameCurrency": {})", coins));
        while (State().HasControl("Close")) Click("Close");
    }

    // Needs the settings open, and leaves the sign-in overlay waiting for a name.
    void OpenSignIn() {
        Click("SaveProgress");
        Click("Facebook");
        ASSERT_EQ(State().overlay, "signin");
    }

    // Starts where the Settings button can be reached. Using the same name again on another
    // install reaches the same account.
    void SignIn(const char* name) {
        Click("Settings");
        OpenSignIn();
        Type(name);
        Click("Confirm");
        Click("Close");
    }

    /// Players "Rival 1" and so on, at the levels from 101 up.
    void AddRivals(int count) {
        for (int i = 1; i <= count; ++i) {
            // Writes straight to the online records without going through the game: rival 1 gets
            // 101, rival 60 gets 160.
            JsonTree(onlineRecords)
                .Write({{DatabasePath::Parse(fmt::format("leaderboards/global/p{}", i)),
                         fmt::format(R"({{"s":{},"n":"Rival {}"}})", 100 + i, i)}});
        }
    }

    void Swipe(float fromY, float toY) {
        Press({270, fromY});
        // Ten even steps, so the list sees a drag and not a jump: from 850 to 350 the pointer
        // moves 50 at a time.
        for (int step = 1; step <= 10; ++step) Move({270, fromY + (toY - fromY) * step / 10});
        Release();
        Settle();
    }

    std::vector<std::string> Labels() const { return State().labels; }
    static GameMaster& Master() { return *GameMaster::Instance(); }
};

TEST_F(OnlinePlay, ASecondInstallGetsTheProgressAndOthersSeeItOnTheBoards) {
    Install(41, 300);
    SignIn("Ann");
    Master().IncreaseLevel();
    Master().GetUserProfile().AddCoins(45);
    const std::string ann = Master().GetUserProfile().UserName();

    // Starts far below Ann, so 42 and 345 (300 + 45 coins) can come only from her account.
    Install(3, 20);
    SignIn("Ann");
    EXPECT_THAT(Labels(), IsSupersetOf({"42", "43", "345"}));
    EXPECT_THAT(State().views, Not(Contains("Loading")));

    // Ann's install used en_GB. A player with that locale finds her on the local board, one with
    // fr_FR does not, and both see her on the global one.
    for (const auto& [locale, isCompatriot] : {std::pair("en_GB", true), std::pair("fr_FR", false)}) {
        Install(12, 0, locale);
        SignIn(locale);
        Click("Leaderboard");
        EXPECT_THAT(Labels(), IsSupersetOf({ann, std::string("42")}));
        Click("Local");
        const std::vector<std::string> labels = Labels();
        EXPECT_EQ(std::count(labels.begin(), labels.end(), ann), isCompatriot ? 1 : 0) << locale;
    }
}

TEST_F(OnlinePlay, ASignInThatComesToNothingLeavesTheSettingsReadyForAnother) {
    Install(5, 300);
    Click("Settings");
    OpenSignIn();
    Click("Cancel");
    // Breaks one service per round, first the sign-in itself and then the database behind it. Both
    // rounds must leave no account and the settings still open for the next try.
    for (const auto& [service, mode] : {std::pair(ServiceId::SignIn, ServiceMode::Fail),
                                        std::pair(ServiceId::Database, ServiceMode::Hang)}) {
        switches.SetMode(service, mode);
        OpenSignIn();
        Type("Ann");
        Click("Confirm");
        EXPECT_EQ(Master().DataID(), "");
        switches.SetMode(service, ServiceMode::Ok);
    }
    OpenSignIn();
    Type("Ann");
    Click("Confirm");
    Click("SaveProgress");
    EXPECT_THAT(Labels(), Contains("Log out"));
}

TEST_F(OnlinePlay, TheLeaderboardOpensWhenASwitchBringsTheLevelForIt) {
    Install(10, 0);
    SignIn("Ann");
    // One level short of the leaderboard's 10. Signing in with the page open brings Ann's level,
    // and the page must then fill without being chosen again.
    Install(9, 0);
    Click("Leaderboard");
    EXPECT_THAT(Labels(), Contains("Unlocks at level 10"));
    EXPECT_FALSE(State().HasControl("Global"));
    SignIn("Ann");
    EXPECT_THAT(Labels(), Contains(Master().GetUserProfile().UserName()));
}

TEST_F(OnlinePlay, ABoardThatCannotBeReadSaysSoAndCanBeTriedAgain) {
    AddRivals(2);
    Install(10, 0);
    switches.SetMode(ServiceId::Database, ServiceMode::Hang);
    Click("Leaderboard");
    // While the database hangs, not even the player's own row is shown.
    EXPECT_THAT(Labels(), Not(Contains("You")));
    switches.SetMode(ServiceId::Database, ServiceMode::Ok);
    Click("Retry");
    EXPECT_THAT(Labels(), IsSupersetOf({"Rival 1", "Rival 2", "You"}));
    EXPECT_FALSE(State().HasControl("AddUser"));
}

TEST_F(OnlinePlay, ThePlayersRowIsPinnedToTheEdgeBeyondWhichItLies) {
    AddRivals(60);
    Install(101, 0);
    // Puts the player at 101 + 45 = 146. Rivals 47 to 60 stand higher, which makes 14, so the rank
    // 15 also means that the player comes before Rival 46, who has 146 too.
    Master().GetUserProfile().SetCurrentLoopLevel(45);
    Click("Leaderboard");
    const auto& page = *World::Current().Find<LeaderBoardMenu>();
    const auto pinnedTo = [&] {
        // The pinned row is recognised by a label beneath one of the two holders. With neither
        // filled, the row lies in view within the list.
        if (page.bottomPLayerPosition->GetInChildren<Label>()) return "bottom";
        return page.topPLayerPosition->GetInChildren<Label>() ? "top" : "neither";
    };
    EXPECT_STREQ(pinnedTo(), "bottom");
    page.recycleScrollRect->Object().Get<ScrollView>()->ScrollTo(10 * page.recycleScrollRect->pitch);
    EXPECT_STREQ(pinnedTo(), "neither");
    Swipe(850, 350);
    EXPECT_STREQ(pinnedTo(), "top");
    EXPECT_THAT(Labels(), IsSupersetOf({"15", "You", "146"}));
}

TEST_F(OnlinePlay, APlayerBeyondTheTopHundredSeesNoExactRankAndTestRowsAreNeverStored) {
    AddRivals(100);
    Install(10, 0);
    // Must come before the page opens, since the AddUser button is absent without it.
    Master().Developer().ActiveCheat();
    Click("Leaderboard");
    // Rivals hold 101 to 200, so the player at level 10 comes after a hundred others and is shown
    // as "100+", not 101.
    EXPECT_THAT(Labels(), IsSupersetOf({"Rival 100", "100+", "You"}));
    const auto stored = onlineRecords.entries;
    Click("AddUser");
    // Far beyond the list's end, to bring its last rows into view.
    World::Current().Find<LeaderBoardMenu>()->recycleScrollRect->Object().Get<ScrollView>()->ScrollTo(1e6f);
    EXPECT_THAT(Labels(), Contains("testName"));
    // Quitting first means that anything written on the way out would show in the comparison too.
    Quit();
    EXPECT_EQ(onlineRecords.entries, stored);
}

}  // namespace
