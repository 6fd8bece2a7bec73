#include <set>

#include <gmock/gmock.h>

#include "levels/edit/level_drawing.h"
#include "levels/edit/level_flaws.h"
#include "levels/edit/level_folder.h"
#include "levels/report/attempts.h"
#include "levels/report/winning_seeds.h"
#include "support/source_tree.h"

TEST(ShippedLevels, AreFlawlessAndAllDifferent) {
    const LevelFolder folder(SourceTree() / "data");
    ASSERT_EQ(folder.Count(), 100);

    std::set<std::string> boards;
    for (int number = 1; number <= folder.Count(); ++number) {
        const HexaLevelData level = folder.Read(number);
        EXPECT_THAT(FindFlaws(level), testing::IsEmpty()) << "level " << number;
        EXPECT_TRUE(boards.insert(Draw({level.mapData})).second) << "level " << number;
    }
}

/// Ten levels each, so that they can run side by side.
class ShippedLevelsFrom : public testing::TestWithParam<int> {};

TEST_P(ShippedLevelsFrom, AreWonOnTheirRecordedSeeds) {
    const LevelFolder folder(SourceTree() / "data");
    const WinningSeeds seeds = ReadWinningSeeds(SourceTree());
    for (int level = GetParam(); level < GetParam() + 10; ++level) {
        EXPECT_TRUE(PlayAttempt(folder, {level, seeds.at(level)}).won)
            << "level " << level << ": if the change is meant, run `cellvane-levels record`";
    }
}

INSTANTIATE_TEST_SUITE_P(Level, ShippedLevelsFrom, testing::Range(1, 101, 10),
                         testing::PrintToStringParamName());
