#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/flow/profile/profile_data.h"
#include "game/online/database/settlement.h"
#include "services/database/database.h"

/// The player's record in the online database, stored under these field names. This game changes only a few
/// of them, and writes the others back as it found them.
struct OnlineData {
    /// Past it, a level or a loop level is one that no player reaches.
    static constexpr int MAX_LEVEL = 100'000;

    /// Throws std::exception for a text that does not fit, and for a level, a balance or a booster that is
    /// negative or past what a player can hold (MAX_LEVEL, Settlement::MAX_AMOUNT).
    static OnlineData Parse(std::string_view json);
    std::string ToJson() const;
    /// A write of the record at `path` that adds the coins and boosters of `added` to those stored, whatever
    /// another device has added meanwhile, and never lowers a level that another device has stored.
    static Database::Change Write(const DatabasePath& path, OnlineData record, const SyncedProgress& added);
    /// A write of the member `key` alone, by the same rule: a level's `json` is the level, and the coins' or
    /// a booster's amount is what to add.
    static Database::Change WriteMember(const DatabasePath& path, std::string_view key, std::string json);
    /// The member of the amount of a kind of booster.
    static std::string BoosterKey(size_t kind);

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
