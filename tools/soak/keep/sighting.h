#pragma once

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

/// What the screen shows as the player's at one frame: what a restart must not take away.
struct Sighting {
    /// The lives' countdown goes in whole seconds, and may have been written a moment before it was shown.
    static constexpr double COUNTDOWN_SLACK = 2;

    /// Of the current run; absent until it has loaded the player's record.
    static std::optional<Sighting> Read();

    /// Whether this holds all that `other` holds, given that `seconds` have passed since it was shown.
    bool Covers(const Sighting& other, double seconds) const;

    /// The displayed level, the coins, the hammers, the swaps and the refreshes.
    std::array<int, 5> held{};
    /// -1 until the lives are loaded.
    int hearts = -1;
    /// Of infinite lives.
    int infiniteSeconds = 0;
    /// Until the next heart; 0 when the hearts are full.
    int nextHeart = 0;
    /// The wall clock, in seconds.
    double utc = 0;
    /// The time that the lives count, which is the wall clock but for the player's changes to it; -1 while
    /// the game is paused and the lives wait for it to come back.
    double real = -1;

    /// Whether both show the same, whenever they were shown.
    bool operator==(const Sighting& other) const {
        return held == other.held && hearts == other.hearts && infiniteSeconds == other.infiniteSeconds &&
               nextHeart == other.nextHeart;
    }
};

/// The level in play, the tiles on its board and those scored, and the offered stacks, in JSON; nothing
/// outside a level.
std::optional<std::string> ReadBoard();

void to_json(nlohmann::json& out, const Sighting& seen);
void from_json(const nlohmann::json& in, Sighting& seen);
