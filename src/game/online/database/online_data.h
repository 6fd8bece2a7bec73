#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/flow/profile/profile_data.h"
#include "services/database/database.h"

/// The player's record in the online database, stored under these field names. This game changes only a few
/// of them, and writes the others back as it found them.
struct OnlineData {
    /// Throws std::exception for a text that does not fit, and for a negative level, balance or booster.
    static OnlineData Parse(std::string_view json);
    std::string ToJson() const;
    /// A write of the record at `path`, or of its member `key`, that never lowers a level that another device
    /// has stored.
    static Database::Change Write(const DatabasePath& path, std::string json, std::string_view key = {});

    int g = 0;                     ///< coins
    int pg = 0;                    ///< coins in the piggy bank
    int ll = 0;                    ///< loop level
    int l = 0;                     ///< level index
    std::vector<BoosterData> b;    ///< boosters, by kind
    int ci = 0;                    ///< star chest id
    int lci = 0;                   ///< level chest id
    std::vector<std::string> mpd;  ///< mission pass
    bool cr = false;               ///< daily reward claimed
    int d = 0;                     ///< daily count
    std::string cc;                ///< country code
    std::vector<int> cu;           ///< collection mask
    int cl = 0;                    ///< collection claim mask
    std::string dt;                ///< daily tasks
    std::string gg;                ///< Google user id
    std::string app;               ///< Apple user id
    std::string fb;                ///< Facebook user id
    std::string sync;              ///< time stamp of the last write
    std::string today;             ///< time stamp of the day
    int s = 0;                     ///< stars
    int lc = 0;                    ///< level chest
    int eid = 0;                   ///< event id
    int ei = 0;                    ///< event items
    int el = 0;                    ///< event level
    int ew = 0;                    ///< event week
    std::string ft;                ///< free-coin time
    int eli = 0;                   ///< endless id
    int elw = 0;                   ///< endless week
    int lw = 0;                    ///< spin claim mask
};
