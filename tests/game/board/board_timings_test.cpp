/*
 * Sends board timings as remote settings and checks which of them the board accepts, and that play
 * goes on with the built-in ones where it does not.
 */
#include "game/board/chain/board_timings.h"

#include <fmt/format.h>

#include "support/board_test.h"

namespace {

using testing::ElementsAre;

class BoardTimingsTest : public BoardTest {
protected:
    void PlayWithTimings(std::string_view seconds) {
        // The doubled braces are fmt's escapes for single ones, and {0} puts the same text into
        // all three settings. Hence a bad value is logged three times below.
        remote = fmt::format(
            R"({{"DelayUntilMatch": "{0}", "TileChainDelay": "{0}", "TileMoveDelay": "{0}"}})", seconds);
        Play(Row({"RR", "", ""}));
    }

    static std::vector<float> Timings() {
        std::vector<float> values;
        for (const BoardTiming& timing : BoardTimings()) values.push_back(timing.value());
        return values;
    }
};

TEST_F(BoardTimingsTest, ARemoteTimingOutsideItsRangeGivesWayToTheBuiltInOne) {
    // Just outside either end, not finite, or a number with text after it.
    for (const char* seconds : {"1e30", "2.001", "-0.001", "nan", "inf", "-inf", "0.5 s"}) {
        SCOPED_TRACE(seconds);
        log.lines.clear();
        PlayWithTimings(seconds);
        EXPECT_THAT(Timings(), ElementsAre(0.07f, 0, 0.5f));
        EXPECT_EQ(log.Count("is not a number of seconds from 0 to 2"), 3);
    }
    // Both ends of the range, 0 and 2, are accepted.
    for (const float seconds : {0.0f, 0.25f, 2.0f}) {
        PlayWithTimings(fmt::format("{}", seconds));
        EXPECT_THAT(Timings(), ElementsAre(seconds, seconds, seconds));
    }
}

TEST_F(BoardTimingsTest, ABoardWithAbsurdTimingsStillPlaysAndPauses) {
    PlayWithTimings("1e30");
    // Two tiles beside two of the same colour gather into one stack of four, so the chain ran to
    // its end.
    PutAndSettle("RR", {1, 0});
    EXPECT_THAT(Stacks(), ElementsAre("RRRR", "", ""));
    Back();
    Settle();
    EXPECT_THAT(State().popups, ElementsAre("Pause"));
}

}  // namespace
