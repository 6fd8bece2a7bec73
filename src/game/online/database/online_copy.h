#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"
#include "game/online/database/online_data.h"
#include "game/online/leaderboard/highscore_entry.h"

/// What the online database holds under one data id. To have one is to know that what it lacks is really
/// missing, and may be written.
struct OnlineCopy {
    /// Nothing when a read fails or times out, or the record cannot be parsed. An entry that cannot be parsed
    /// counts as missing. `installID` names the install whose last change is looked up.
    static Task<std::optional<OnlineCopy>> Read(std::string dataID, std::string installID);

    std::string dataID;
    std::optional<OnlineData> record;
    /// The record as it came.
    std::string recordText;
    /// From the global board.
    std::optional<HighscoreEntryInfo> entry;
    /// The stamp of the last change of the install that the record holds; empty when it holds none.
    std::string landedSync;
};
