#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "soak/keep/sighting.h"

/// The lines in which a game's process tells its keeper what happens: a JSON object for each piece of news,
/// and a line of its own at the end of each frame.
namespace News {

inline constexpr const char* FRAME = ".";
inline constexpr const char* PAUSED_FRAME = ",";

/// A run of the game begins.
inline std::string Started() {
    return nlohmann::json{{"started", true}}.dump();
}

/// The screen shows this as the player's.
inline std::string Seen(const Sighting& seen) {
    return nlohmann::json{{"seen", seen}}.dump();
}

/// The board of an unfinished level has come to rest, or the level has ended when `board` is empty. The
/// first of a run tells its level too.
inline std::string Board(const std::string& board, std::optional<int> firstOfLevel = std::nullopt) {
    nlohmann::json news{{"board", board}};
    if (firstOfLevel) news["firstOfLevel"] = *firstOfLevel;
    return news.dump();
}

/// The storage refuses writes, or takes them again.
inline std::string Refuses(bool refuses) {
    return nlohmann::json{{"refuses", refuses}}.dump();
}

/// Something that is announced once in an install. See Ledger::Announced().
inline std::string Announced(const std::string& what, bool keptWithoutWrites) {
    return nlohmann::json{{"announced", what}, {"keptWithoutWrites", keptWithoutWrites}}.dump();
}

/// The storage holds the marks of these transactions' grants.
inline std::string Granted(const nlohmann::json& transactions) {
    return nlohmann::json{{"granted", transactions}}.dump();
}

/// The process kills itself now, in the frame right after a save.
inline std::string Dies() {
    return nlohmann::json{{"dies", true}}.dump();
}

/// The process is about to make its last start, and waits for a line on its input: by then the disk takes
/// writes, and nothing ends the process before its own end.
inline std::string LastStart() {
    return nlohmann::json{{"lastStart", true}}.dump();
}

/// Another account's progress takes the player's place.
inline std::string AccountSwitch() {
    return nlohmann::json{{"accountSwitch", true}}.dump();
}

/// Something that the tally counts.
inline std::string Count(const std::string& what) {
    return nlohmann::json{{"count", what}}.dump();
}

}  // namespace News
