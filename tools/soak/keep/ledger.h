#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "soak/keep/sighting.h"

/// What the screen has shown as the player's, kept outside the game's process, through all the runs of one
/// install. Each run's start is held against it: a restart brings back all that was shown up to a second
/// before the run ended, or, while the storage refused writes, up to a second before it began to. It throws
/// a DriveError at what went missing, at what was announced a second time, or at hearts that did not come
/// back in time.
///
/// Time is counted in frames from the install.
class Ledger {
public:
    /// What the game is given to put a change on the storage.
    static constexpr int64_t GRACE_FRAMES = 60;

    /// A run of the game begins. The last one ended before this frame.
    void Started(int64_t frame);
    /// The screen shows this from the frame on.
    void Saw(int64_t frame, const Sighting& seen);
    /// The board of an unfinished level has come to rest like this, or, when `board` is empty, the level has
    /// ended. Each is written as the probe reads it.
    void SawBoard(int64_t frame, const std::string& board);
    /// A run has shown its first board, which must be the one that was left, if it is of the same level.
    /// Answers whether one was left.
    bool SawFirstBoard(int64_t frame, int level, const std::string& board);
    /// The storage refuses writes from the frame on, or takes them again.
    void Refuses(int64_t frame, bool refuses);
    /// An analytics event that the game sends once in an install, by its name or that of a transaction.
    /// `keptWithoutWrites` says that it must not come again even after writes were refused.
    void Announced(int64_t frame, const std::string& what, bool keptWithoutWrites);
    /// The storage holds the grant of a transaction, which must then be announced, once.
    void Granted(const std::string& transaction);
    /// Throws at a transaction that was granted and never announced. For the end of an install whose last
    /// run had the time and the services to tell what it was left.
    void ExpectAnnounced() const;
    /// Another account's progress takes the place of the player's, which may come back only as long as a
    /// sighting of it may.
    void Forget();

private:
    struct Shown {
        int64_t frame;
        Sighting seen;
    };
    struct Board {
        int64_t frame;
        std::string board;
    };
    struct Refusal {
        int64_t from;
        std::optional<int64_t> until;
    };

    /// The earliest frame whose sighting a start that follows `end` may fall back to.
    int64_t EarliestKept(int64_t end) const;
    void Check(const Sighting& seen);
    /// Within a run, hearts come back by the time that has passed, with frames or without.
    void CheckLives(const Sighting& seen);

    /// Those that may yet be due, the latest last.
    std::vector<Shown> _shown;
    std::vector<Board> _boards;
    std::vector<Refusal> _refusals;
    /// When each announcement was made.
    struct Announcement {
        int64_t frame;
        bool keptWithoutWrites;
    };
    std::map<std::string, Announcement> _announced;
    /// The current run's last sighting of the lives while they ran.
    std::optional<Sighting> _lives;
    std::set<std::string> _granted, _everAnnounced;
    /// Of which the current run must bring back one, until it has shown it.
    std::optional<std::vector<Shown>> _due;
    /// Of which the first board of the current run must be one, if it is of their level; none when the
    /// level may have ended. Absent once the run has shown a board.
    std::optional<std::vector<std::string>> _boardsDue;
};
