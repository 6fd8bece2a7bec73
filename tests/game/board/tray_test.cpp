/*
 * Checks which stacks the tray offers and when. A new trio comes after the third drop, the recipes
 * widen with progress, level and losses, and a crowded board or the refresh booster steers them to
 * colours that fit. The recipes belong to the running board, so each test calls Play before it
 * reads them. Stored counters and the current level also shape the recipes, so tests set those
 * directly.
 */
#include <limits>
#include <set>

#include "game/board/play/attempt_counters.h"
#include "game/board/tray/hexa_stack_randomizer.h"
#include "support/board_test.h"

namespace {

class TrayTest : public BoardTest {
protected:
    static StackRecipes& Recipes() { return HexaStackRandomizer::Instance()->recipes; }

    /// The letters, the most tiles and the most runs of many stacks.
    static std::tuple<std::string, size_t, int> Survey(float progress) {
        std::set<char> letters;
        size_t tallest = 0;
        int mostRuns = 0;
        // Enough draws for the rare letters and the tallest stacks to turn up; the tests expect
        // the exact extremes.
        for (int i = 0; i < 2000; ++i) {
            Recipes().RecalculateRandomness(progress);
            const std::string stack = Recipes().RandomStack();
            EXPECT_GE(stack.size(), 2u);
            letters.insert(stack.begin(), stack.end());
            tallest = std::max(tallest, stack.size());
            // A run starts at the first tile and wherever the letter changes: BBR has two.
            int runs = 0;
            for (size_t tile = 0; tile < stack.size(); ++tile)
                runs += tile == 0 || stack[tile] != stack[tile - 1];
            mostRuns = std::max(mostRuns, runs);
        }
        // The set is sorted, so the letters come out in alphabetical order, as the expected
        // strings are written.
        return {{letters.begin(), letters.end()}, tallest, mostRuns};
    }
};

TEST_F(TrayTest, ANewTrioComesOnlyWhenAllThreeAreGone) {
    Play(Hexagon());
    // The three cells do not touch, so no stacks merge.
    Drop(0, {-2, 0});
    Drop(2, {2, 0});
    EXPECT_THAT(Board().tray, testing::ElementsAre("", testing::Ne(""), ""));
    Drop(1, {0, 0});
    EXPECT_THAT(Board().tray, testing::Each(testing::Ne("")));
    EXPECT_EQ(Profile().ListSavedRandomStacks(), Board().tray);
    // Three stacks at the start and three in the new trio.
    EXPECT_EQ(AttemptCounters::SpawnCount.Get(), 6);
}

TEST_F(TrayTest, AStoredCountNearItsTopStaysThere) {
    constexpr int MOST = std::numeric_limits<int>::max();
    Play(Hexagon());
    // One below the largest int, so counting three more must stop at the top instead of
    // overflowing.
    AttemptCounters::SpawnCount.Set(MOST - 1);
    for (int slot = 0; slot < 3; ++slot) Drop(slot, {2 * slot - 2, 0});
    EXPECT_THAT(Board().tray, testing::Each(testing::Ne("")));
    EXPECT_EQ(AttemptCounters::SpawnCount.Get(), MOST);
}

TEST_F(TrayTest, StacksGrowRicherWithProgressAndTallerAfterLosses) {
    Play(Hexagon());
    EXPECT_EQ(Survey(0), std::tuple("BGMR", 6, 2));
    // The settings build on each other: this count still holds in the later surveys, and so does
    // level 5 in the last.
    AttemptCounters::SpawnCount.Set(10);
    EXPECT_EQ(Survey(0.5f), std::tuple("BCGMRY", 6, 3));
    Profile().SetCurrentLevel(5);
    EXPECT_EQ(Survey(0.29f), std::tuple("BCGMRY", 6, 2));
    AttemptCounters::LostCount.Set(3);
    EXPECT_EQ(Survey(0.3f), std::tuple("BCGLMRWY", 7, 2));
}

TEST_F(TrayTest, ACrowdedBoardGetsAFittingStackAndNeverAFrozenColor) {
    // W is beyond the range of this level, so only the assistance can offer it.
    Play({{{0, 0}, "WW"}, {{1, 0}}, {{2, 0}, "LL", HexaBaseType::ICE, 3}});
    int assisted = 0;
    for (int i = 0; i < 800; ++i) {
        const std::string stack = Recipes().RandomStack();
        ASSERT_THAT(stack, testing::MatchesRegex("[RBGM]+|W+"));
        assisted += stack[0] == 'W';
    }
    // Exactly one in eight, so the help comes at a fixed rhythm and not by chance.
    EXPECT_EQ(assisted, 100);
}

TEST_F(TrayTest, TheRefreshOffersWhatTheEmptyCellsNeedMost) {
    // Both empty cells touch CC, only one touches YYY and none touches LL. So C comes first, Y
    // second, and the third slot starts again with C.
    Play(Row({"", "CC", "", "YYY", "LL"}));
    Manager().OnRefreshBoosterUsed();
    using testing::MatchesRegex;
    EXPECT_THAT(Board().tray,
                testing::ElementsAre(MatchesRegex("C{2,6}"), MatchesRegex("Y{2,6}"), MatchesRegex("C{2,6}")));
    EXPECT_EQ(State().boosters, (Counts{3, 3, 2}));
    EXPECT_EQ(AttemptCounters::BoostersUsed.Get(), 1);
}

}  // namespace
