/*
 * Feeds hand-made boards straight to the defect finders, with no game running. FindDefect returns
 * an optional message, so an empty result means a sound board, and its second argument picks the
 * limits: strict ones for level files, looser ones for saved boards. FindGoalDefects lists what is
 * wrong with the goals alone. Most boards are a single row, where an empty string makes a gap
 * between groups.
 */
#include "game/board/level/level_defects.h"

#include <gmock/gmock.h>

namespace {

using enum HexaBaseType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

/// Plain cells from (0, 0) to the right, each holding its stack.
std::vector<HexaBaseData> Row(const std::vector<std::string>& stacks) {
    // The size is read before the push, so it is the index of the new cell and becomes its x:
    // {"R", "", "B"} gives R at (0, 0), an empty cell at (1, 0) and B at (2, 0).
    std::vector<HexaBaseData> cells;
    for (const std::string& stack : stacks) cells.push_back({{static_cast<int>(cells.size()), 0}, stack});
    return cells;
}

TEST(LevelDefects, TouchingLikeStacksMayHoldWhatOneDropGathersAndNoMore) {
    const std::string nine(9, 'R');
    // Two limits are pinned from both sides: seven touching cells pass and eight fail, and 35 + 35
    // = 70 tiles pass while 35 + 36 = 71 fail.
    const std::pair<std::vector<HexaBaseData>, bool> cases[] = {
        {Row(std::vector<std::string>(7, "R")), true},
        {Row(std::vector<std::string>(8, "R")), false},
        {Row({"R", "R", "R", "", "R", "R", "R", "R", "", "R", "R"}), true},
        {Row({"R", "B", "R", "B", "R", "B", "R", "B", "R", "B", "R"}), true},
        // What lies under the top runs cannot pour at once, and letters that name no colour are skipped.
        {Row({"BBR", "GR", "Rx", "R", "R", "R", "RN", "R"}), false},
        {Row({std::string(40, 'B') + "RR", std::string(40, 'B') + "RR"}), true},
        {Row({std::string(35, 'R'), std::string(35, 'R')}), true},
        {Row({std::string(35, 'R'), std::string(36, 'R')}), false},
        {Row({nine, nine, nine, nine, nine, nine, nine, nine}), false},
        {Row({std::string(MAX_STACK_LETTERS, 'R'), "", std::string(MAX_STACK_LETTERS, 'R')}), true},
    };
    for (const auto& [cells, isSound] : cases) {
        const std::optional<std::string> defect = FindDefect({cells, 10}, LEVEL_FILE_GROUPS);
        EXPECT_EQ(!defect, isSound) << cells.size() << " cells from " << cells[0].TS << ": "
                                    << defect.value_or("");
        // Sound boards have no message to match. The text names (0, 0) because each failing group
        // here starts at the first cell.
        if (defect) EXPECT_THAT(defect, Optional(HasSubstr("touching cells from (0, 0) show one colour")));
    }

    // Apart, such groups may hold twice as much over the whole board.
    const std::string many(35, 'R');
    // The first board has 5 + 5 + 4 = 14 cells in groups, twice seven; the second has 4 * 35 = 140
    // tiles, twice seventy. Both sit exactly on the limit.
    const std::vector<std::string> boards[] = {
        {"R", "R", "R", "R", "R", "", "R", "R", "R", "R", "R", "", "R", "R", "R", "R"},
        {many, many, "", many, many},
    };
    // Taken by value, since the body appends to the board. The added pair is small in itself but
    // lifts the totals to 16 cells and 142 tiles.
    for (std::vector<std::string> stacks : boards) {
        EXPECT_EQ(FindDefect({Row(stacks), 10}, LEVEL_FILE_GROUPS), std::nullopt) << stacks.size();
        stacks.insert(stacks.end(), {"", "R", "R"});
        EXPECT_THAT(FindDefect({Row(stacks), 10}, LEVEL_FILE_GROUPS),
                    Optional(HasSubstr("touch a like neighbour")))
            << stacks.size();
    }

    // Locks show no colour, so they part like stacks; an opened lock is saved as a plain cell.
    std::vector<HexaBaseData> locked = Row(std::vector<std::string>(9, "R"));
    // The lock splits nine like cells into four and four, both within seven and together within
    // fourteen.
    locked[4].TP = ICE;
    EXPECT_EQ(FindDefect({locked, 10}, LEVEL_FILE_GROUPS), std::nullopt);
    locked[4].TP = NORMAL;
    EXPECT_THAT(FindDefect({locked, 10}, LEVEL_FILE_GROUPS), Optional(HasSubstr("9 touching cells")));
}

TEST(LevelDefects, ASavedBoardMayHoldWhatHastyPlayLeavesButNoFieldOfLikeStacks) {
    // Nine touching cells with 1 + 8 * 5 = 41 tiles: too many cells for a level file, yet fine in
    // a save.
    std::vector<std::string> hasty(9, "RRRRR");
    hasty[0] = "R";
    // For a save, 19 cells with 190 tiles pass, while 20 cells fail even with one tile each, and
    // two cells fail with 192 tiles.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {hasty, true},
        {std::vector<std::string>(19, "RRRRRRRRRR"), true},
        {std::vector<std::string>(20, "R"), false},
        {std::vector<std::string>(2, std::string(96, 'R')), false},
        {std::vector<std::string>(150, "R"), false},
    };
    for (const auto& [stacks, isSound] : cases) {
        EXPECT_EQ(!FindDefect({Row(stacks), 10}, SAVED_BOARD_GROUPS), isSound) << stacks.size();
        EXPECT_TRUE(FindDefect({Row(stacks), 10}, LEVEL_FILE_GROUPS)) << stacks.size();
    }
}

TEST(LevelDefects, GoalsMustBeSomethingThatTheBoardCanMeet) {
    // One wood lock and one ice lock, so a goal of one of either can be met and a goal of two
    // cannot.
    const std::vector<HexaBaseData> cells{{{0, 0}}, {{1, 0}, "", WOOD, 3}, {{2, 0}, "RR", ICE, 3}};
    const std::pair<std::array<int, 3>, const char*> cases[] = {
        {{0, 0, 0}, "no goal"},
        {{MAX_TILES + 1, 0, 0}, "more than a board may hold"},
        {{2147483647, 1, 1}, "more than a board may hold"},
        {{0, 2, 0}, "too little wood"},
        {{0, 0, 2}, "too little ice"},
    };
    for (const auto& [goal, defect] : cases) {
        const HexaLevelData level{cells, goal[0], goal[1], goal[2]};
        // ElementsAre with one matcher demands exactly one defect. In the row with the largest
        // int, the wood and ice goals can be met, so only the tile goal may be reported.
        EXPECT_THAT(FindGoalDefects(level), ElementsAre(HasSubstr(defect))) << defect;
    }
    // A goal of exactly MAX_TILES is still allowed; one more is refused above.
    for (const std::array<int, 3> goal : {std::array{MAX_TILES, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}})
        EXPECT_THAT(FindGoalDefects({cells, goal[0], goal[1], goal[2]}), IsEmpty());
}

}  // namespace
