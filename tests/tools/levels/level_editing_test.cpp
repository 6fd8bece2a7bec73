/*
 * Tests that ParseDrawing turns a text drawing into level data or throws on a malformed one, and
 * that FindFlaws names what is wrong with a parsed level.
 */
#include <gmock/gmock.h>

#include "levels/edit/level_drawing.h"
#include "levels/edit/level_flaws.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LevelDrawing, PlacesEveryKindOfCellFromTheLowestRowUp) {
    const HexaLevelData level = ParseDrawing(
        "   .    RRG\n"
        " -   #3   @40\n"
        "   ad   *4:BB\n"
        "goal 80 1 2");

    using enum HexaBaseType;
    // The last line of the drawing comes first, as row -1. The dash leaves a hole, so no cell at
    // (-1, 0) is expected.
    EXPECT_THAT(level.mapData,
                ElementsAre(HexaBaseData{{-1, -1}, "", ADS, 0}, HexaBaseData{{0, -1}, "BB", ICE, 4},
                            HexaBaseData{{0, 0}, "", WOOD, 3}, HexaBaseData{{1, 0}, "", SCORE, 40},
                            HexaBaseData{{-1, 1}, "", NORMAL, 0}, HexaBaseData{{0, 1}, "RRG", NORMAL, 0}));
    EXPECT_EQ(std::tuple(level.maxScore, level.maxWood, level.maxIce), std::tuple(80, 1, 2));
    EXPECT_EQ(level.fieldOffset, Vec2(-0.48f, 0));
}

TEST(LevelDrawing, RefusesWhatItDoesNotKnow) {
    // The last drawing has only two numbers in its goal line, where tiles, wood and ice are
    // needed.
    for (const char* text : {"", ". RXG .", ". # .", ". ad3 .", ". 40 .", ". .\ngoal 10 1"})
        EXPECT_THROW(ParseDrawing(text), std::invalid_argument) << text;
}

TEST(LevelFlaws, EachIsFoundAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {". . .", "no goal"},
        {". #3 .\ngoal 0 2 0", "too little wood"},
        {". #3 .\ngoal 0 1 1", "too little ice"},
        {". @50 .\ngoal 50 0 0", "opens too late"},
        {"RR GG ad\ngoal 10 0 0", "no empty cell"},
        {"GRR BR .\ngoal 10 0 0", "before the first drop"},
        {"RRRRRRRRRR . .\ngoal 20 0 0", "before the first drop"},
        {". - .\ngoal 10 0 0", "several pieces"},
        {". . .\ngoal 10001 0 0", "tile goal is more than a board may hold"},
        {". . . . . . . .\ngoal 10 0 0", "too wide"},
    };
    // ElementsAre also fails on a second message, so a drawing added here must be sound in all but
    // its one flaw.
    for (const auto& [drawing, flaw] : cases)
        EXPECT_THAT(FindFlaws(ParseDrawing(drawing)), ElementsAre(HasSubstr(flaw))) << drawing;

    // Contains lets other flaws be reported beside this one.
    EXPECT_THAT(FindFlaws(ParseDrawing("R R R R R R R R .\ngoal 10 0 0")),
                testing::Contains(HasSubstr("refuses it: 8 touching cells")));

    HexaLevelData level = ParseDrawing("RR *3:RR .\ngoal 10 0 1");
    EXPECT_THAT(FindFlaws(level), ElementsAre());
    // Only the offset changes on a level just found flawless, so the message must come from it.
    level.fieldOffset.x += 1;
    EXPECT_THAT(FindFlaws(level), ElementsAre(HasSubstr("off centre")));
}
