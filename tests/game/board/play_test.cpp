/*
 * Plays whole games through the board fixture, from the first launch to wins, losses, revives and
 * restarts. Profiles and level files are prepared before the launch that reads them; afterwards
 * Board(), State() and Profile() show the outcome. Scores and goals are triples of tiles, wood and
 * ice. Many tests stop while tiles are still in flight, because a save made then must already hold
 * what their landing brings.
 */
#include <functional>
#include <utility>

#include "engine/core/json.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/play/attempt_counters.h"
#include "game/board/play/hexa_event_controller.h"
#include "game/flow/game.h"
#include "support/board_test.h"

namespace {

using enum HexaBaseType;

// Ten like tiles clear by themselves wherever they land, so one drop gives ten points and one hit
// to each lock beside it.
const std::string TEN(10, 'R');

class PlayTest : public BoardTest {
protected:
    /// The level has advanced a few seconds from now, whatever the screens then do.
    void ExpectWin() {
        Wait(5000);
        EXPECT_EQ(State().level, 2);
    }

    // Call this before Play, which starts the game from the profile. The values are easy to
    // recognise: a score of 7, an empty middle slot in the tray, and 55 coins where a new player
    // has 100.
    void GiveSavedBoard(const Cells& cells, int levelNumb, const Strings& tray = {"YY", "", "CC"}) {
        LevelDataProgress saved{{cells, 7}, levelNumb};
        profile = DumpJson({{"savedLevelProgress", saved},
                            {"savedRandomStacks", tray},
                            {"isOldUser", true},
                            {"ingameCurrency", 55}});
    }
};

TEST_F(PlayTest, ANewPlayerStartsWithCoinsBoostersAndThreeStacks) {
    Play(Hexagon());
    EXPECT_EQ(State().coins, 100);
    EXPECT_EQ(State().boosters, (Counts{3, 3, 3}));
    EXPECT_THAT(Board().tray, testing::Each(testing::Not(testing::IsEmpty())));
}

TEST_F(PlayTest, AFullBoardIsLostAndItsSaveDeleted) {
    Play(Row({"RR", ""}));
    // RR and BB do not match, so the last empty cell is filled for good.
    PutAndSettle("BB", {1, 0});
    EXPECT_EQ(State().state, "END_LEVEL");
    EXPECT_EQ(State().level, 1);
    EXPECT_FALSE(Profile().CurrentLevelProgress());
}

TEST_F(PlayTest, AFullBoardIsNotLostWhileTilesInFlightCanWinItOrOpenALock) {
    // Eight G and the dropped two make ten, exactly the goal. RR and BB still fill both cells, so
    // only the tiles in flight keep the game from being lost.
    Play(Row({"RRGGGGGGGG", ""}), {10, 0, 0});
    Put("BBGG", {1, 0});
    ExpectWin();

    // The same clear without that goal. Its ten points open the score lock, which gives the full
    // board a free cell.
    Play({{{0, 0}, "RRGGGGGGGG"}, {{1, 0}}, {{2, 0}, "", SCORE, 10}});
    PutAndSettle("BBGG", {1, 0});
    EXPECT_EQ(State().state, "RUNNING");
    EXPECT_TRUE(Board().At({2, 0}).active);
}

TEST_F(PlayTest, LocksTakeHitsFromClearsBesideThemAndAllGoalsMustBeMet) {
    // (1, 0) and (-1, 0) touch the middle cell and take a hit from each clear there; (2, 0) lies
    // too far off. The score lock needs 11, so one clear of ten leaves it shut and two open it.
    Play({{{0, 0}},
          {{1, 0}, "", WOOD, 1},
          {{-1, 0}, "GG", ICE, 4},
          {{2, 0}, "", WOOD, 3},
          {{0, 1}, "", SCORE, 11}},
         {20, 1, 1});
    PutAndSettle(TEN, {0, 0});
    // The lock was written with 1 and still shows 2 after a hit, so it must have begun at three.
    EXPECT_EQ(Board().At({1, 0}).C, 2) << "never fewer hits than planks";
    EXPECT_EQ(Board().At({2, 0}).C, 3);
    EXPECT_FALSE(Board().At({0, 1}).active);

    PutAndSettle(TEN, {0, 0});
    PutAndSettle(TEN, {0, 0});
    EXPECT_TRUE(Board().At({0, 1}).active);
    // Three clears make 30 tiles, but the score stops at its goal of 20. The wood is broken; the
    // ice began at 4 and has one hit left, so the level goes on until the fourth clear.
    EXPECT_EQ(Board().score, (Counts{20, 1, 0}));
    EXPECT_EQ(State().level, 1);

    Put(TEN, {0, 0});
    ExpectWin();
}

TEST_F(PlayTest, AFrozenStackFlowsOnlyOnceItsIceHasBroken) {
    Play({{{0, 0}, "GG", ICE, 3}, {{1, 0}}, {{2, 0}}});
    PutAndSettle("GG", {1, 0});
    // Three blows for ice of 3, just what the three hammers of a new player allow. The stacks are
    // checked before each blow, so the ice must hold until the last one.
    for (int blow = 0; blow < 3; ++blow) {
        EXPECT_EQ(Stacks(), (Strings{"GG", "GG", ""}));
        Hammer({0, 0});
        Settle();
    }
    EXPECT_EQ(Stacks(), (Strings{"", "GGGG", ""}));
}

TEST_F(PlayTest, AnAdCellOpensForAWatchedAdOnly) {
    Play({{{0, 0}}, {{1, 0}, "", ADS}});
    PutAndSettle("RR", {1, 0});
    // The locked cell refused the drop.
    EXPECT_EQ(Stacks(), (Strings{"", ""}));
    Wait(5000);
    Press(Board().At({1, 0}).at);
    Release();
    Settle();
    ASSERT_EQ(State().overlay, "ad");
    // Showing the ad is not enough; the cell opens only after it is confirmed.
    EXPECT_FALSE(Board().At({1, 0}).active);
    Click("Confirm");
    EXPECT_TRUE(Board().At({1, 0}).active);
}

TEST_F(PlayTest, TheLastLevelsScoresDoNotWinTheNext) {
    const Cells cells{{{0, 0}}, {{1, 0}, "", WOOD, 3}};
    // Must be in place before the win, which moves on to level 2. Both levels ask for one wood, so
    // a wood score carried over would win the second at once.
    data.files["Level2.dat"] = DumpJson(HexaLevelData{cells, 0, 1, 0});
    Play(cells, {0, 1, 0});
    // Two hits leave the wood lock with one. The third is not settled here, since ExpectWin does
    // the waiting.
    for (int hit = 0; hit < 2; ++hit) PutAndSettle(TEN, {0, 0});
    Put(TEN, {0, 0});
    ExpectWin();
    World::Current().Find<Game>()->RestartLevel(true);
    Wait(3000);
    EXPECT_EQ(State().state, "RUNNING");
    EXPECT_EQ(State().level, 2);
    EXPECT_EQ(Board().score, (Counts{0, 0, 0}));
}

TEST_F(PlayTest, AnUnfinishedBoardSurvivesARestart) {
    Play({{{0, 0}}, {{1, 0}, "", WOOD, 3}, {{-1, 0}, "", SCORE, 5}, {{2, 0}, "MM"}});
    // One drop changes every kind of state: ten tiles score and open the lock of 5, the wood takes
    // a hit, and B stays behind on the cell.
    PutAndSettle("B" + TEN, {0, 0});
    Wait(3000);
    // Taken before the restart and compared whole, so anything the probe shows must survive.
    const nlohmann::json before = Board();
    const int playTime = AttemptCounters::TotalPlayTimeInSecond.Get();
    Restart();
    Settle();
    EXPECT_EQ(nlohmann::json(Board()), before);
    EXPECT_GE(playTime, 3);
    // The clock may run on after the restart, so the time may grow but not shrink.
    EXPECT_GE(AttemptCounters::TotalPlayTimeInSecond.Get(), playTime);
}

TEST_F(PlayTest, ASaveDuringAClearHoldsWhatItsLandingBrings) {
    // The tile goal of 100 is out of reach here, so the level does not end. Two clears bring the
    // score to 20 and the wood to one hit; the third opens the lock of 25 and breaks the wood.
    Play({{{0, 0}}, {{1, 0}, "", WOOD, 3}, {{-1, 0}, "", SCORE, 25}}, {100, 1, 0});
    PutAndSettle(TEN, {0, 0});
    PutAndSettle(TEN, {0, 0});
    Put("B" + TEN, {0, 0});
    while (!HexaMapLoader::IsAnythingUnderWay()) Frames();
    std::vector<LevelDataProgress> saves;
    // One save per frame, from the first tile in flight until rest. Each must equal the save made
    // at rest, so a player who leaves at any of these frames loses nothing.
    for (; !IsAtRest(); Frames()) saves.push_back(SaveNow());
    EXPECT_EQ(Board().score, (Counts{30, 1, 0}));
    EXPECT_THAT(saves, testing::Each(SaveNow()));
}

TEST_F(PlayTest, NothingIsUnderWayOnceTheBoardHasGone) {
    const std::pair<const char*, std::function<void()>> beginnings[] = {
        {"a clear beside a lock, and its flights",
         [this] {
             Put(TEN, {0, 0});
         }},
        {"a hammer blow on a lock",
         [this] {
             Hammer({1, 0});
         }},
    };
    for (const auto& [what, begin] : beginnings) {
        Play({{{0, 0}}, {{1, 0}, "", WOOD, 3}});
        begin();
        // Steps to the first frame with something in flight, but for at most 120 frames, so a
        // beginning that starts nothing fails instead of hanging.
        for (int frame = 0; frame < 120 && !HexaMapLoader::IsAnythingUnderWay(); ++frame) Frames();
        ASSERT_TRUE(HexaMapLoader::IsAnythingUnderWay()) << what;
        Manager().GoHome(true);
        EXPECT_FALSE(HexaMapLoader::IsAnythingUnderWay()) << what;
        // The hit had not landed when the board went, yet the save counts it: 3 - 1 = 2.
        EXPECT_EQ(Profile().CurrentLevelProgress().value().mapData[1].C, 2) << what;
    }
}

TEST_F(PlayTest, ABoardLeftWithItsLastTilesInFlightIsWonOnReturn) {
    Play(Row({"", ""}), {10, 0, 0});
    Put(TEN, {0, 0});
    // Long enough for the clear to begin, too short for the tiles to arrive.
    Wait(400);
    Restart();
    ExpectWin();
    // A pause after the win must not write the finished board back into the profile.
    Pause();
    EXPECT_FALSE(Profile().CurrentLevelProgress());
}

TEST_F(PlayTest, AReviveClearsFourStacksAndSavesTheBoardWithoutThem) {
    // With four of five cells filled, the drop beside BB loses the game.
    Play(Row({"RR", "BB", "RR", "BB", ""}));
    PutAndSettle("RR", {4, 0});
    ASSERT_EQ(State().state, "END_LEVEL");
    Manager().ReleaseRandomStacks(4);
    // Read before the settling, while the stacks are still going. Each stack has two tiles, so
    // whichever four go, the score is 8.
    const LevelDataProgress saved = Profile().CurrentLevelProgress().value();
    Settle();
    EXPECT_EQ(State().state, "RUNNING");
    EXPECT_EQ(Board().score[0], 8);
    EXPECT_EQ(saved, SaveNow());
}

TEST_F(PlayTest, ASavedBoardCountsOnlyWhenItIsSoundAndOfThisLevel) {
    GiveSavedBoard(Row({"MM", ""}), 1);
    Play(Row({"", ""}));
    EXPECT_EQ(Stacks(), (Strings{"MM", ""}));
    EXPECT_EQ(Board().score[0], 7);
    EXPECT_EQ(Board().tray, (Strings{"YY", "", "CC"}));

    // In turn: a board of another level, two cells in one place, an unknown type, no cells, and
    // twenty touching like stacks.
    const std::pair<Cells, int> others[] = {{Row({"MM", ""}), 2},
                                            {{{{0, 0}}, {{0, 0}}}, 1},
                                            {{{{0, 0}, "", HexaBaseType(9)}}, 1},
                                            {{}, 1},
                                            {Row(Strings(20, "R")), 1}};
    for (const auto& [cells, levelNumb] : others) {
        GiveSavedBoard(cells, levelNumb);
        // The level differs from the save on purpose: a score of 7 leaking in from the refused
        // board would open the lock of 5.
        Play({{{0, 0}}, {{1, 0}, "", SCORE, 5}});
        EXPECT_EQ(Stacks(), (Strings{"", ""}));
        EXPECT_FALSE(Board().At({1, 0}).active);
        EXPECT_EQ(Board().score[0], 0);
        EXPECT_NE(Board().tray[1], "");
        // Only the board is refused; the coins of the same profile are kept.
        EXPECT_EQ(State().coins, 55);
    }
}

TEST_F(PlayTest, ASavedTrayThatGivesNoTilesIsReplaced) {
    // Letters that make no tiles, too few slots, and a stack far too tall. The saved board is
    // sound, so the tray alone is judged.
    for (const Strings& tray :
         {Strings{"xx", "N", ""}, Strings{"RR"}, Strings{std::string(9999, 'R'), "", ""}}) {
        GiveSavedBoard(Row({"MM", ""}), 1, tray);
        Play(Row({"", ""}));
        EXPECT_THAT(Board().tray,
                    testing::Each(testing::SizeIs(testing::AllOf(testing::Ge(2), testing::Le(7)))));
    }
}

TEST_F(PlayTest, ALevelFileThatCannotBePlayedGivesThePaintedBoard) {
    // The last four parse well but break the rules: eight touching like stacks, no goal, a goal
    // beyond the limit, and a wood goal without wood.
    const std::optional<std::string> files[] = {
        std::nullopt,
        "",
        "{\"mapData\": [",
        "{}",
        R"({"mapData": [{}, {}]})",
        R"({"mapData": [{"TP": 5}]})",
        R"({"mapData": [{"CP": {"x": 2000000000}}]})",
        R"({"mapData": [{"TS": ")" + std::string(100'000, 'R') + "\"}]}",
        DumpJson(HexaLevelData{Row(Strings(8, "R")), 10}),
        DumpJson(HexaLevelData{Row({""})}),
        DumpJson(HexaLevelData{Row({""}), 2147483647}),
        DumpJson(HexaLevelData{Row({"", ""}), 10, 1}),
    };
    int errors = 0;
    for (const auto& file : files) {
        data.files["Level1.dat"] = file;
        // An empty profile starts each launch at level 1 with no saved board, so Level1.dat is
        // what gets read.
        profile = "{}";
        Launch();
        // The log is kept across launches, so its count must grow by exactly one for each file.
        EXPECT_EQ(log.Count("Level1.dat cannot be played: "), ++errors);
        EXPECT_EQ(Board().cells.size(), 19u);
        EXPECT_GT(Board().goal[0], 0);
        EXPECT_NE(Board().tray[0], "");
    }
}

}  // namespace
