#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include <sys/types.h>

#include "soak/keep/ledger.h"
#include "soak/keep/small_disk.h"
#include "soak/play/dice.h"

/// Plays one device in processes of the soak, one after another on the same folder, and holds each restart
/// against a ledger of what their screens showed. It kills them with SIGKILL at random moments, reinstalls
/// the game now and then, and changes the permissions of the save file and its folder between two starts.
/// It damages the save's log or cuts it short, puts back a lock note older than the log, and starts the game
/// on a full disk or, after a kill, a read-only one, which takes writes again a while later.
///
/// When it runs as root, the game runs as the user nobody, for whom the permissions hold, and the device's
/// folder is a small file system of its own; elsewhere the disk stays as it is.
class Keeper {
public:
    /// `program` is the soak's, which plays as Soak when it is given --play.
    Keeper(uint64_t seed, std::filesystem::path folder, std::filesystem::path program);

    /// Plays until the game has run that many frames, not counting those in the background. Throws a
    /// DriveError at a fault.
    void Run(int64_t frames);

    /// How often things have happened, by name, those in the game's processes included.
    std::map<std::string, int64_t> tally;
    /// Passed on to the game's processes.
    bool traces = false;

private:
    /// How a process of the game is to end.
    struct Plan {
        /// After this many frames,
        std::optional<int64_t> frames;
        /// or this many frames after the screen showed a change for the nth time.
        std::optional<std::pair<int, int64_t>> afterChange;
        /// The start may fail, for a save that cannot be opened, which must then stay as it was.
        bool mayFail = false;
        std::optional<std::string> saved;
        /// The disk refuses writes at the start, until this many frames later if ever.
        std::optional<int64_t> diskMendsAfter;
        /// The save and its log as damaged, which the start must keep aside whole.
        std::optional<std::pair<std::string, std::string>> damaged;
        /// Whether the start keeps them aside only where it finds that its log lost commits.
        bool mayKeepAside = false;
        /// The displayed level that SQLite reads of the save, below which the start must not go.
        std::optional<int> leastLevel;
        /// What a start must keep aside of nothing, and bring back all that was shown.
        bool keepsAll = false;
    };

    void Reinstall();
    Plan Mishap();
    /// Damages the log of the save, cuts it short or empties the file beside it.
    void DamageLog(Plan& plan);
    /// Puts back a lock note from before the last process, which judges no log but its own.
    void PutBackAnOlderNote(Plan& plan);
    /// The player's record as a start would read it from the save, its log and its lock note as they are now,
    /// if it finds one.
    std::optional<nlohmann::json> RecordThatAStartReads() const;
    /// Throws unless the damaged save lies aside whole, or with `mayKeepAside` nothing new lies aside.
    void CheckKeptAside(const Plan& plan) const;
    /// How many saves lie aside.
    int KeptAside() const;
    /// Tells the ledger whether the game's writes are refused, by the game's account or the disk's.
    void TellRefusal();
    /// Plays a process of the game until its end, and answers whether it ended by itself.
    bool Play(const Plan& plan, int64_t frames);
    /// Starts a process of the game that reports on the pipe `reports` and reads `answers`.
    pid_t Spawn(int64_t frames, int reports, int answers);
    /// Lets the disk, the save and its folder take writes again, as the last start needs.
    void LetTheDiskTakeWrites();
    void Hear(const std::string& line);
    std::filesystem::path SaveFile() const;
    std::filesystem::path LogFile() const { return SaveFile().string() + "-wal"; }
    std::filesystem::path LockFile() const { return SaveFile().string() + ".lock"; }
    void Note(const std::string& what) { ++tally[what]; }

    Dice _dice;
    std::filesystem::path _folder;
    SmallDisk _disk;
    std::filesystem::path _program;
    /// Whom the game runs as.
    std::optional<std::pair<uid_t, gid_t>> _player;
    Ledger _ledger;
    /// Of this install, and those in the foreground.
    int64_t _frames = 0;
    int64_t _played = 0;
    int _changesSeen = 0;
    /// As the game's process last told.
    bool _isRefusing = false;
    /// Whether the last process was killed.
    bool _wasKilled = false;
    /// The save's lock note before each of the last few processes of this install, the latest last.
    std::vector<std::string> _notes;
    /// Held against the first sighting of a start, and then forgotten.
    std::optional<int> _leastLevel;
    int _keptAsideBefore = 0;
};
