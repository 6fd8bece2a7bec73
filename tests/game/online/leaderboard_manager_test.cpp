/*
 * Checks which rows a leaderboard read returns, where the player stands among them and what the
 * manager still knows between reads. The tests write entries straight into the database with Put,
 * set the level in the profile, and call Read, which lets time pass until a callback has answered.
 * Read(false) does not force a load, so the remembered board can answer it, even when the services
 * fail.
 */
#include "game/online/leaderboard/leaderboard_manager.h"

#include "game/framework/remote/remote_services_manager.h"
#include "game/online/network/network_check.h"
#include "game/online/online_test.h"

namespace {

using Board = LeaderboardManager::Board;

class LeaderboardManagerTest : public OnlineTest {
protected:
    // The id "me" is what the tests look for in a board. The second that passes at the end lets
    // the work started here settle before a test body runs.
    LeaderboardManagerTest() {
        Master().SetDataID("me");
        Master().network = Make<NetworkCheck>();
        Master().Network().StartCheckConnection();
        Quendal::GameFramework::RemoteServicesManager::onCheckDependencyFinish().Raise(true);
        Wait(1000);
    }

    /// Players "p1" to "p<count>", whose scores are their numbers.
    void Populate(int count) {
        for (int i = 1; i <= count; ++i)
            Put(fmt::format("leaderboards/global/p{}", i), fmt::format(R"({{"s":{},"n":"P"}})", i));
    }

    /// Nothing when the failure is reported.
    std::optional<Board> Read(bool force = true) {
        // Both callbacks add to one list, a failure as an empty optional, so a size of one proves
        // that exactly one of them ran, and ran once.
        std::vector<std::optional<Board>> answers;
        manager.LoadHighscoreEntries(
            "global", [&](const Board& board) { answers.emplace_back(board); },
            [&] { answers.emplace_back(); }, force);
        Wait(4000);
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    LeaderboardManager& manager = Make<LeaderboardManager>();
};

// The others score 1 to 130. At 121, nine of them are higher and p121 is equal, so the player is
// tenth. At 30, a hundred are higher: the player has no row, and the rank is 101, one more than
// the rows.
TEST_F(LeaderboardManagerTest, ThePlayerStandsBeforeEqualScoresAndOnlyInTheTopHundred) {
    Populate(130);
    const struct {
        int level, rank;
        size_t size;
    } cases[] = {{500, 1, 101}, {121, 10, 101}, {31, 100, 101}, {30, 101, 100}};
    for (const auto& c : cases) {
        // The score is the profile's level plus one, so 120 is set here for a score of 121.
        Profile().SetCurrentLevel(c.level - 1);
        manager.RefreshUserEntry();
        const Board board = Read().value();
        EXPECT_EQ(LeaderboardManager::GetRank(board, "me"), c.rank) << c.level;
        EXPECT_EQ(board.size(), c.size) << c.level;
        EXPECT_EQ(board.back().userId, "p31");
    }
}

TEST_F(LeaderboardManagerTest, UnreadableEntriesAreSkippedAndNamelessOnesNamed) {
    // Scores below the first level are no player's either.
    Put("leaderboards/global", R"({"a":{"s":9},"bad":{"s":8,"n":[1]},"b":{"s":7},"c":{"s":6,"n":"two\nlines"},
                                   "zero":{"s":0,"n":"Zero"},"low":{"s":-5,"n":"Low"}})");
    const Board board = Read().value();
    // The rows are a, b, c and the player. A name that is not a string costs "bad" its whole
    // entry, while a missing name is replaced by a made-up one.
    ASSERT_EQ(board.size(), 4U);
    EXPECT_THAT(board[0].highscoreEntryInfo.name, testing::MatchesRegex("Player_[0-9]{10}"));
    EXPECT_NE(board[0].highscoreEntryInfo.name, board[1].highscoreEntryInfo.name);
    EXPECT_EQ(board[2].highscoreEntryInfo.name, "two lines");
    EXPECT_EQ(board[3].userId, "me");
}

TEST_F(LeaderboardManagerTest, ThePlayersRowShowsTheHigherOfTheStoredEntryAndTheLevelHere) {
    // Another phone of the player's has gone further than this one, or not.
    Populate(20);
    // The others score 1 to 20 and the level here gives 12. A stored 14 has six scores above it,
    // hence rank 7; otherwise 12 counts, with eight above it, hence rank 9.
    const struct {
        const char* stored;
        int shown, rank;
    } cases[] = {
        {R"({"s":14,"n":"Ann"})", 14, 7},
        {R"({"s":10,"n":"Ann"})", 12, 9},
        {R"({"s":-5,"n":"Ann"})", 12, 9},
        {"null", 12, 9},
    };
    manager.Init();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Put("leaderboards/global/me", c.stored);
        Profile().SetCurrentLevel(11);
        manager.RefreshUserEntry();
        const Board board = Read().value();
        EXPECT_EQ(LeaderboardManager::GetRank(board, "me"), c.rank);
        EXPECT_EQ(board.at(c.rank - 1).highscoreEntryInfo.score, c.shown);
        EXPECT_EQ(manager.GetUserEntry().highscoreEntryInfo.score, c.shown);
    }

    // A win on the phone that is behind brings its row no lower, and one that goes further shows.
    Put("leaderboards/global/me", R"({"s":14,"n":"Ann"})");
    Read();
    // Three wins take the score here from 12 to 13, 14 and 15. The stored 14 covers the first two,
    // and the third passes it.
    for (const int shown : {14, 14, 15}) {
        Master().IncreaseLevel();
        EXPECT_EQ(Read(false).value().at(6).highscoreEntryInfo.score, shown);
    }
}

TEST_F(LeaderboardManagerTest, EntriesThatCannotBeReadTakeNoPlaceAndTheReadGoesOnBelowThem) {
    Populate(130);
    Profile().SetCurrentLevel(49);
    // Scores above three billion do not fit a 32-bit int, and they sort above p130. The hundred
    // highest entries are then all unreadable, so the read must go further down to fill its
    // hundred rows. The player's 50 has 80 readable scores above it, hence rank 81.
    for (const int oversized : {100, 250}) {
        for (int i = 0; i < oversized; ++i)
            Put(fmt::format("leaderboards/global/x{}", i),
                fmt::format(R"({{"s":{},"n":"X"}})", 3'000'000'000 + i));
        manager.RefreshUserEntry();
        const Board board = Read().value();
        ASSERT_EQ(board.size(), 101U) << oversized;
        EXPECT_EQ(board.front().userId, "p130");
        EXPECT_EQ(board.back().userId, "p31");
        EXPECT_EQ(LeaderboardManager::GetRank(board, "me"), 81);
    }
}

TEST_F(LeaderboardManagerTest, AFailedReadIsReportedAndKeepsTheLastBoard) {
    Populate(3);
    Read();
    for (const ServiceId service : {ServiceId::Database, ServiceId::Network}) {
        for (const ServiceMode mode : {ServiceMode::Fail, ServiceMode::Hang}) {
            switches.SetMode(service, mode);
            // A service that hangs must also be reported within the four seconds that Read waits.
            EXPECT_FALSE(Read());
            EXPECT_EQ(Read(false).value().size(), 4U);
        }
        switches.SetMode(service, ServiceMode::Ok);
    }
}

TEST_F(LeaderboardManagerTest, RememberedBoardsFollowThePlayerAndGoWithTheAccount) {
    Populate(5);
    manager.Init();
    Read();
    Profile().SetCurrentLevel(9);
    Profile().SetUserName("Ann");
    // Level 9 gives a score of 10, above the 5 of p5, so the remembered board must move the player
    // to the front as well as rename the row.
    EXPECT_EQ(Read(false).value().front().highscoreEntryInfo.name, "Ann");
    Master().SetDataID("other");
    EXPECT_FALSE(manager.HasCachedLeaderboard("global"));
    EXPECT_EQ(manager.GetUserEntry().userId, "other");
}

}  // namespace
