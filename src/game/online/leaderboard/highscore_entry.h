#pragma once

#include <string>
#include <string_view>

/// What a leaderboard holds of one player, stored under the keys "s", "n" and "a".
struct HighscoreEntryInfo {
    /// Throws std::exception for a text that does not fit, and for a score below 1, which no player has. The
    /// name is made one line of a bounded length.
    static HighscoreEntryInfo Parse(std::string_view json);
    std::string ToJson() const;

    /// The level that the player sees.
    int score = 0;
    std::string name;
    int avatarId = 0;
};

/// An entry, and whose it is.
struct HighscoreEntry {
    /// The player's data id.
    std::string userId;
    HighscoreEntryInfo highscoreEntryInfo;
};
