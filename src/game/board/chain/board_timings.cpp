/*
 * Holds the table of board paces and writes each one through the accessor that its row points to.
 * SetBoardTimings reads, parses and checks the text for a row, then stores either that number or
 * the built-in one, so a call leaves no timing at an earlier value.
 */
#include "game/board/chain/board_timings.h"

#include <limits>

#include "engine/core/log.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/chain/merge_chain.h"
#include "game/board/stacks/hexa_tile.h"
#include "game/framework/utils/common_utils.h"

namespace {

/// Slow, and still a game.
constexpr float LONGEST = 2;

// These built-in values replace the initial ones of the settings: with an empty text
// TileChainDelay becomes 0, not the 0.4 in CellSettings.
constexpr std::array<BoardTiming, 3> TIMINGS{{
    {"DelayUntilMatch", 0.07f, 0, LONGEST, &MergeChain::DelayUntilCheck},
    {"TileChainDelay", 0, 0, LONGEST, &HexaBaseTile::TileChainDelay},
    {"TileMoveDelay", 0.5f, 0, LONGEST, &HexaTile::TileMoveDelay},
}};

}  // namespace

const std::array<BoardTiming, 3>& BoardTimings() {
    return TIMINGS;
}

void SetBoardTimings(const std::function<std::string(std::string_view remoteKey)>& read) {
    for (const BoardTiming& timing : BoardTimings()) {
        const std::string text = read(timing.remoteKey);
        const double seconds =
            Quendal::GameFramework::CommonUtils::TryGetDouble(text, std::numeric_limits<double>::quiet_NaN());
        // Comparisons with NaN are false, so text that does not parse fails here without a test of
        // its own. The bounds count as inside: 2 is accepted, 2.5 is not.
        const bool isInRange = seconds >= timing.lowest && seconds <= timing.highest;
        if (!text.empty() && !isInRange) {
            Log::Warning("[GetConfig] The remote {} is not a number of seconds from {} to {}, so it is {}",
                         timing.remoteKey, timing.lowest, timing.highest, timing.builtIn);
        }
        timing.value() = isInRange ? static_cast<float>(seconds) : timing.builtIn;
    }
}
