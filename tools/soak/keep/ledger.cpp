#include "soak/keep/ledger.h"

#include <algorithm>
#include <iterator>

#include "engine/core/json.h"
#include "hosts/headless/drive_error.h"

void Ledger::Started(int64_t frame) {
    const int64_t kept = EarliestKept(frame);
    std::erase_if(_announced, [&](const auto& announcement) {
        const auto& [what, made] = announcement;
        return made.frame > (made.keptWithoutWrites ? frame - GRACE_FRAMES : kept);
    });
    if (_shown.empty()) return;
    // The sighting that stood at the earliest kept frame, and all that came after it.
    const auto first = std::ranges::find_if(_shown, [&](const Shown& shown) { return shown.frame > kept; });
    _shown.erase(_shown.begin(), first == _shown.begin() ? first : std::prev(first));
    _due = _shown;
}

void Ledger::Saw(int64_t frame, const Sighting& seen) {
    if (_due) Check(seen);
    if (_shown.empty() || !(_shown.back().seen == seen)) _shown.push_back({frame, seen});
}

void Ledger::Check(const Sighting& seen) {
    std::vector<Shown> kept;
    std::ranges::copy_if(*_due, std::back_inserter(kept),
                         [&](const Shown& shown) { return seen.Covers(shown.seen, seen.utc - shown.seen.utc); });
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

void Ledger::Refuses(int64_t frame, bool refuses) {
    const bool isRefusing = !_refusals.empty() && !_refusals.back().until;
    if (refuses && !isRefusing) _refusals.push_back({frame, std::nullopt});
    if (!refuses && isRefusing) _refusals.back().until = frame;
}

void Ledger::Announced(int64_t frame, const std::string& what, bool keptWithoutWrites) {
    const auto [earlier, isFirst] = _announced.try_emplace(what, Announcement{frame, keptWithoutWrites});
    if (!isFirst)
        throw DriveError("{} was announced again, after it was at frame {}", what, earlier->second.frame);
}

void Ledger::Forget() {
    _shown.clear();
    _due.reset();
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
