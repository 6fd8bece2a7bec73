/*
 * Drops stacks on small boards and checks where the tiles end up once the chain of pours has
 * stopped. A stack is a string whose last letter is the top tile, and touching cells with like
 * tops pour together. Play sets up the board, Put drops without waiting and PutAndSettle waits for
 * rest, so tests of a running chain use Put with a timed Wait. One test plays random games against
 * Forecast, which must agree with the board after each drop it compares.
 */
#include "game/board/chain/merge_chain.h"

#include "engine/core/random.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/level/hexa_map_loader.h"
#include "levels/play/forecast.h"
#include "support/board_test.h"

namespace {

class MergeChainTest : public BoardTest {
protected:
    // Each given stack must lie on a cell of Hexagon(), because the result of the search is
    // dereferenced at once. The whole cell is replaced, not just its tiles.
    static Cells HexagonWith(const Cells& stacks) {
        Cells cells = Hexagon();
        for (const HexaBaseData& stack : stacks)
            *std::ranges::find(cells, stack.CP, &HexaBaseData::CP) = stack;
        return cells;
    }
};

TEST_F(MergeChainTest, NeighboursComeRowByRowAndDependOnTheParityOfTheRow) {
    Play(Hexagon());
    const auto around = [](Vec2Int cell) {
        std::vector<Vec2Int> found;
        for (const auto& other : HexaMapLoader::GetBaseTile(cell)->adjancedTiles)
            found.push_back(other->data.CP);
        return found;
    };
    using Places = std::vector<Vec2Int>;
    // The vectors are compared in order, so the order of the neighbours is part of the check. On
    // row 0 the cells above and below are at x - 1 and x; on row -1 they are at x and x + 1.
    EXPECT_EQ(around({0, 0}), (Places{{-1, -1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}}));
    EXPECT_EQ(around({0, -1}), (Places{{0, -2}, {1, -2}, {-1, -1}, {1, -1}, {0, 0}, {1, 0}}));
    // A corner of the hexagon keeps only the three neighbours that exist.
    EXPECT_EQ(around({2, 0}), (Places{{1, -1}, {1, 0}, {1, 1}}));
}

TEST_F(MergeChainTest, ADropEndsAsTheRulesOfGivingAndReceivingSay) {
    const struct {
        const char* rule;
        Strings before;
        std::string dropped;
        Strings after;
    } cases[] = {
        {"a plain stack receives", {"BRR", "", "", "", "", ""}, "RR", {"B", "RRRR", "", "", "", ""}},
        {"a mixed stack gives", {"RR", "", "", "", "", ""}, "BRR", {"RRRR", "B", "", "", "", ""}},
        {"on a crowded board a plain stack gives", {"BRR", "", ""}, "RR", {"BRRRR", "", ""}},
        {"on a crowded board a mixed stack receives", {"RR", "", ""}, "BRR", {"", "BRRRR", ""}},
        {"a stack gives when that uncovers a match", {"RR", "", "BB", ""}, "BRR", {"RRRR", "", "BBB", ""}},
        {"the middle gathers, then goes on",
         {"R", "", "GR", "", "", "", ""},
         "RR",
         {"", "RRRR", "G", "", "", "", ""}},
        {"nine tiles stay", {"RRRRRRR", "", ""}, "RR", {"RRRRRRRRR", "", ""}},
        {"ten tiles go, and what was under them flows",
         {"", "", "GG", ""},
         "GRRRRRRRRRR",
         {"", "", "GGG", ""}},
    };
    // Each drop lands on the second cell. In the first case it takes RR from BRR and leaves B.
    // With only three cells the same stacks pour the other way, giving BRRRR and an empty cell.
    // Ten is the size that clears: 7 + 2 = 9 tiles stay, while ten R vanish and the G under them
    // joins GG.
    for (const auto& each : cases) {
        Play(Row(each.before));
        PutAndSettle(each.dropped, {1, 0});
        EXPECT_EQ(Stacks(), each.after) << each.rule;
    }
}

// The forecast states the same rules without a scene or a clock. Clears overlap in time, so there are none
// here.
TEST_F(MergeChainTest, ChainsEndAsTheForecastSays) {
    // A fixed seed makes the games the same on each run, so a failing game and turn can be played
    // again.
    Random random(7);
    const auto randomStack = [&] {
        std::string stack;
        // The upper bound of Range is left out, as its use as an index shows, so a stack has one
        // to three tiles.
        for (int tiles = random.Range(1, 4); tiles > 0; --tiles) stack += "RBGY"[random.Range(0, 4)];
        return stack;
    };
    int compared = 0;
    for (int game = 0; game < 12; ++game) {
        Play(Hexagon());
        Forecast forecast(Hexagon(), {}, {FAR_GOAL[0]});
        // With more than one empty cell, a drop cannot fill the board and end the game.
        for (int turn = 0; turn < 60 && forecast.EmptyCells() > 1; ++turn) {
            const int cell = random.Range(0, forecast.Size());
            const std::string stack = randomStack();
            if (!forecast.IsEmpty(cell)) continue;
            // The drop is tried on a copy first. If it would clear tiles, the copy is thrown away
            // and the real board never sees the drop, so both stay in step.
            Forecast after = forecast;
            after.Drop(cell, stack);
            if (after.Score().tiles > 0) continue;
            forecast = after;
            PutAndSettle(stack, forecast.Cells()[cell].CP);
            ASSERT_EQ(SaveNow().mapData, forecast.Cells()) << "game " << game << ", turn " << turn;
            ++compared;
        }
    }
    // Skipped turns are not compared. Of at most 12 * 60 = 720 turns, more than 200 must be, or
    // the test would prove little.
    EXPECT_GT(compared, 200);
}

TEST_F(MergeChainTest, ACellDoesNotWaitForEver) {
    // The drop at (0, -1) touches G on (1, -2) and (0, 0). Once (1, -2) has given its G, it shows
    // B beside the B of (1, -1), under which lies more G. Several cells thus want to pour at the
    // same time.
    Play(HexagonWith({{{1, -2}, "BBGG"}, {{0, 0}, "GGGG"}, {{2, 0}, "RRGG"}, {{1, -1}, "GGBB"}}));
    PutAndSettle("GG", {0, -1});
    for (const HexaBaseTile* cell : HexaMapLoader::GetListBases()) EXPECT_FALSE(cell->CanMoveStack());
    // Shows that a wait really took place; without it the board could come to rest without testing
    // anything.
    EXPECT_GT(log.Count("needs waiting"), 0);
}

TEST_F(MergeChainTest, AFullBoardOfLikeStacksStillFlows) {
    Cells flower = Hexagon();
    // Keeps x from -1 to 1 on row 0 and from -1 to 0 on the rows beside it: the centre and its six
    // neighbours.
    std::erase_if(flower, [](const HexaBaseData& cell) {
        return std::abs(cell.CP.y) > 1 || cell.CP.x < -1 || cell.CP.x > 1 - std::abs(cell.CP.y);
    });
    for (HexaBaseData& cell : flower) cell.TS = "RR";
    ASSERT_EQ(flower.size(), 7u);
    // No cell is empty and nothing is dropped, so the pour must start from the opening board,
    // before a full board counts as lost.
    Play(flower);
    EXPECT_EQ(State().state, "RUNNING");
    EXPECT_FALSE(HexaMapLoader::GetEmptyBaseTiles().empty());
    for (const HexaBaseTile* cell : HexaMapLoader::GetListBases()) EXPECT_FALSE(cell->CanMoveStack());
}

TEST_F(MergeChainTest, TheSettleStepLeavesARunningChainAlone) {
    // The clear uncovers a chain, which still runs when the settle step looks at the board again.
    Play(Row({"", "BBBB", "", ""}));
    // The ten R clear and uncover five B beside four B. Those make nine, one short of another
    // clear.
    Put("BBBBBRRRRRRRRRR", {0, 0});
    Wait(350);
    // The test means something only in mid-chain, so a change in the timing of the chain stops it
    // here.
    ASSERT_TRUE(MergeChain::IsMoving());
    const int cleared = log.Count("Clear Path By");
    Wait(500);
    EXPECT_TRUE(MergeChain::IsMoving());
    EXPECT_EQ(log.Count("Clear Path By"), cleared);
}

TEST_F(MergeChainTest, ARetryEndsTheChainAndTheFlights) {
    // Two moments of the same clear of 8 + 2 = 10 tiles, one early and one late. Either a moving
    // chain or tiles in flight will do.
    for (const int milliseconds : {200, 1300}) {
        Play(Row({"RRRRRRRR", "", ""}));
        Put("RR", {1, 0});
        Wait(milliseconds);
        ASSERT_TRUE(MergeChain::IsMoving() || HexaMapLoader::IsAnythingUnderWay());
        Manager().RetryLevel();
        EXPECT_FALSE(MergeChain::IsMoving());
        // Settling after the retry gives anything left over from the old game time to land; it
        // must neither score nor change the new board.
        Settle();
        EXPECT_EQ(Stacks(), (Strings{"RRRRRRRR", "", ""}));
        EXPECT_EQ(Board().score[0], 0);
    }
}

}  // namespace
