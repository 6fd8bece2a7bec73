#include "soak/keep/ledger.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/json.h"
#include "game/flow/lives/heart_system.h"
#include "hosts/headless/drive_error.h"

namespace {

/// Drops what came before the one that stood at `frame`.
template <class Moments>
void KeepFrom(Moments& moments, int64_t frame) {
    const auto first =
        std::ranges::find_if(moments, [&](const auto& moment) { return moment.frame > frame; });
    moments.erase(moments.begin(), first == moments.begin() ? first : std::prev(first));
}

}  // namespace

void Ledger::Started(int64_t frame) {
    _lives.reset();
    const int64_t kept = EarliestKept(frame);
    std::erase_if(_announced, [&](const auto& announcement) {
        const auto& [what, made] = announcement;
        return made.frame > (made.keptWithoutWrites ? frame - GRACE_FRAMES : kept);
    });
    // A run that showed no board has left the one that it found.
    if (!_boardsDue) {
        KeepFrom(_boards, kept);
        _boardsDue.emplace();
        for (const Board& board : _boards) _boardsDue->push_back(board.board);
        if (std::ranges::find(*_boardsDue, "") != _boardsDue->end()) _boardsDue->clear();
    }
    if (_shown.empty()) return;
    KeepFrom(_shown, kept);
    _due = _shown;
}

void Ledger::SawBoard(int64_t frame, const std::string& board) {
    if (_boards.empty() || _boards.back().board != board) _boards.push_back({frame, board});
}

bool Ledger::SawFirstBoard(int64_t frame, int level, const std::string& board) {
    const std::vector<std::string> due =
        std::exchange(_boardsDue, std::nullopt).value_or(std::vector<std::string>());
    SawBoard(frame, board);
    if (due.empty() || ParseJson(due.front()).at("level") != level) return false;
    if (std::ranges::find(due, board) == due.end())
        throw DriveError("a restart lost the unfinished board: {} after {}", board, due.back());
    return true;
}

void Ledger::Saw(int64_t frame, const Sighting& seen) {
    if (_due) Check(seen);
    CheckLives(seen);
    if (_shown.empty() || !(_shown.back().seen == seen)) _shown.push_back({frame, seen});
}

void Ledger::Check(const Sighting& seen) {
    std::vector<Shown> kept;
    std::ranges::copy_if(*_due, std::back_inserter(kept), [&](const Shown& shown) {
        return seen.Covers(shown.seen, seen.utc - shown.seen.utc);
    });
    if (kept.empty()) {
        throw DriveError("a restart lost what the screen showed: {} after {} (shown at frame {})",
                         DumpJson(seen), DumpJson(_due->back().seen), _due->back().frame);
    }
    // The lives come a moment after the rest, and are held against the sightings that the rest allows.
    if (seen.hearts >= 0) {
        _due.reset();
    } else {
        _due = std::move(kept);
    }
}

void Ledger::CheckLives(const Sighting& seen) {
    if (seen.hearts < 0 || seen.real < 0) return;
    const std::optional<Sighting> last = std::exchange(_lives, seen);
    // Hearts that were spent may have come back meanwhile as well, and a full count has no countdown.
    if (!last || seen.hearts < last->hearts || last->nextHeart == 0 || seen.nextHeart == 0) return;
    const double late = seen.real - last->real - last->nextHeart - Sighting::COUNTDOWN_SLACK;
    const int owed = late < 0 ? 0 : 1 + static_cast<int>(late / HeartSystem::RECOVERTIME_S);
    const double countedDown = seen.real - last->real - Sighting::COUNTDOWN_SLACK;
    if (seen.hearts < last->hearts + owed ||
        (owed == 0 && seen.hearts == last->hearts && seen.nextHeart > last->nextHeart - countedDown)) {
        throw DriveError("the lives ran slower than the clock: {} {} s after {}", DumpJson(seen),
                         seen.real - last->real, DumpJson(*last));
    }
}

void Ledger::Refuses(int64_t frame, bool refuses) {
    const bool isRefusing = !_refusals.empty() && !_refusals.back().until;
    if (refuses && !isRefusing) _refusals.push_back({frame, std::nullopt});
    if (!refuses && isRefusing) _refusals.back().until = frame;
}

void Ledger::Granted(const std::string& transaction) {
    _granted.insert("transaction " + transaction);
}

void Ledger::ExpectAnnounced() const {
    for (const std::string& granted : _granted) {
        if (!_everAnnounced.contains(granted))
            throw DriveError("{} was granted and never announced", granted);
    }
}

void Ledger::Announced(int64_t frame, const std::string& what, bool keptWithoutWrites) {
    _everAnnounced.insert(what);
    const auto [earlier, isFirst] = _announced.try_emplace(what, Announcement{frame, keptWithoutWrites});
    if (!isFirst)
        throw DriveError("{} was announced again, after it was at frame {}", what, earlier->second.frame);
}

void Ledger::Forget() {
    // The sightings stay: a restart may bring back either account's, as long as it brings back one that was
    // shown within the grace. A board is compared with its own account's only.
    _boards.clear();
    _boardsDue.reset();
}

int64_t Ledger::EarliestKept(int64_t end) const {
    int64_t kept = end - GRACE_FRAMES;
    // Nothing need be kept from a refusal that had not ended a grace before, nor from one that ended within a
    // grace of the next's start.
    for (auto refusal = _refusals.rbegin(); refusal != _refusals.rend(); ++refusal) {
        if (!refusal->until || *refusal->until > kept) kept = std::min(kept, refusal->from - GRACE_FRAMES);
    }
    return kept;
}
