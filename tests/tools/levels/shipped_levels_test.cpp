#include <set>

#include <gmock/gmock.h>

#include "levels/edit/level_drawing.h"
#include "levels/edit/level_flaws.h"
#include "levels/edit/level_folder.h"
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
