#pragma once

#include <string_view>

#include "services/database/database_path.h"

/// Where the game keeps things in the online database.
namespace OnlinePaths {

/// The board of all players; every other is named by a country code.
inline constexpr std::string_view GLOBAL_BOARD = "global";

/// A player's OnlineData.
inline DatabasePath User(std::string_view dataID) {
    return DatabasePath("users").Child(dataID);
}

/// The stamp of the last change of each install, by its user id, that the record under a data id holds. Only
/// that install writes its own, in the same change as the record, so it tells whether a change whose answer
/// never came has landed.
inline DatabasePath Writers(std::string_view dataID) {
    return DatabasePath("writers").Child(dataID);
}

/// Holds a HighscoreEntryInfo under each player's data id.
inline DatabasePath Board(std::string_view name) {
    return DatabasePath("leaderboards").Child(name);
}

/// The data id that an account of a sign-in provider is linked to.
inline DatabasePath Link(std::string_view providerUserID) {
    return DatabasePath("linkers").Child(providerUserID);
}

}  // namespace OnlinePaths
