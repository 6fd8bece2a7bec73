/*
 * Tests how attempts are summed up per level, which ratings miss their targets, and which drop the
 * automatic player picks.
 */
#include "levels/report/level_rating.h"

#include <gmock/gmock.h>

#include "levels/edit/level_drawing.h"
#include "levels/play/player.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;

TEST(LevelRating, CountsOnlyTheDropsOfWins) {
    // Level 7 has three wins in four, so 75 percent. Its loss after 9 drops is left out, and 30 is
    // the middle of 20, 30 and 50.
    EXPECT_THAT(
        RateLevels(
            {{7, 1, true, 50}, {7, 2, false, 9}, {6, 1, false, 5}, {7, 3, true, 20}, {7, 4, true, 30}}),
        ElementsAre(FieldsAre(6, 0, 0), FieldsAre(7, 75, 30)));
}

TEST(LevelRating, NamesEachLevelThatMissesATarget) {
    EXPECT_THAT(
        FindMisses(
            {{4, 95, 5}, {5, 94, 20}, {6, 90, 14}, {7, 24, 90}, {8, 85, 91}, {9, 59, 15}, {10, 84, 40}}),
        ElementsAre(StartsWith("Level 5 is won less"), StartsWith("Level 6 is not won in"),
                    StartsWith("Level 7 is won less"), StartsWith("Level 8 is not won in"),
                    StartsWith("Level 10 follows")));
}

TEST(AutomaticPlayer, TakesTheDropThatSetsOffAChain) {
    // Joining the reds beside BBBBBRR bares five blues next to five more.
    const Forecast board(ParseDrawing(". GG . BBBBBRR BBBBB .\ngoal 50 0 0"));
    EXPECT_THAT(ChooseMove(board, {"YY", "", "RR"}), testing::Optional(FieldsAre(2, 2)));
}
