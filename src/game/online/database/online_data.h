#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/profile/profile_data.h"
#include "game/online/database/settlement.h"
#include "services/database/database.h"

/// The player's record in the online database, stored under these field names. Other versions of the game
/// share it, and may store members that this one does not know, or give a member another type: a write of
/// this version gives the record only what this version has changed of it, and leaves all else as it is
/// stored.
struct OnlineData {
    /// Past it, a level or a loop level is one that no player reaches.
    static constexpr int MAX_LEVEL = 100'000;

    /// Whether a record can be taken is decided by the members that carry progress and goods: it throws
    /// std::exception for a text that is no object, and for a level, the coins or a booster of a kind that
    /// this game has that is no number, or is negative or past what a player can hold (MAX_LEVEL,
    /// Settlement::MAX_AMOUNT). Any other member that cannot be read costs that member only: it keeps its
    /// default, and is named in `unreadable`. Numbers are read as WholeNumberOf reads them, as the database
    /// does when it adds to them.
    static OnlineData Parse(std::string_view json);
    /// The changes that write the record at `path`, as one write. The coins and boosters of `added` are added
    /// to those stored, whatever another device has added meanwhile, and no level that another device has
    /// stored is lowered. Of the other members, it gives the time stamp and those that differ from what is
    /// `known`, so that what another version has written since stays; a record that is not stored yet is
    /// given every member. It never writes a member that was `unreadable`, nor booster kinds that this game
    /// lacks.
    std::vector<Database::Change> Write(const DatabasePath& path, const SyncedProgress& added) const;
    /// The JSON text of each member but the levels, the coins, the boosters and those that were unreadable.
    std::map<std::string, std::string> Texts() const;
    /// The database holds `texts`, from Texts() or of some members, since a write of them was stored.
    void MarkStored(const std::map<std::string, std::string>& texts);
    /// A write of the member `key` alone, by the same rule: a level's `json` is the level, and the coins' or
    /// a booster's amount is what to add.
    static Database::Change WriteMember(const DatabasePath& path, std::string_view key, std::string json);
    /// The member of the amount of a kind of booster.
    static std::string BoosterKey(size_t kind);

    int g = 0;                     ///< coins
    int pg = 0;                    ///< coins in the piggy bank
    int ll = 0;                    ///< loop level
    int l = 0;                     ///< level index
    std::vector<BoosterData> b;    ///< boosters, of the kinds that this game has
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

    /// Whether the database holds the record. Until it does, a write gives it every member.
    bool isStored = false;
    /// The text of each member of Texts() as this version last knew the database to hold it: as read, or as
    /// written since.
    std::map<std::string, std::string> known;
    /// The members that were stored with a type that this version does not expect. They belong to another
    /// version, and are left as they are.
    std::set<std::string> unreadable;
};
