#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

/// A pace of the board that remote configuration sets at start-up. A value outside its range, which could
/// stop the board for good, gives way to the built-in one.
struct BoardTiming {
    std::string_view remoteKey;
    /// In seconds, as are the bounds, which belong to the range.
    float builtIn;
    float lowest;
    float highest;
    float& (*value)();
};

/// "DelayUntilMatch": from a drop or the end of a chain to the settle step. "TileChainDelay": the pause after
/// each pour. "TileMoveDelay": the hop of one tile.
const std::array<BoardTiming, 3>& BoardTimings();

/// Sets each timing to the number of seconds in the text that `read` gives for its key: to the built-in value
/// when the text is empty, and also, with a log line, when it is not a number in the range.
void SetBoardTimings(const std::function<std::string(std::string_view remoteKey)>& read);
