#include "game/online/database/settlement.h"

#include <algorithm>
#include <cstdint>

#include "game/online/database/game_online_data.h"

namespace Settlement {

Standing StandingOf(const UserProfile& device, const std::optional<OnlineCopy>& copy) {
    if (!copy) return Standing::Unreadable;
    if (!copy->record) return Standing::Missing;
    const int64_t here = int64_t{device.CurrentLevel()} + device.CurrentLoopLevel();
    const int64_t there = int64_t{copy->record->l} + copy->record->ll;
    if (here == there) return Standing::Equal;
    return here < there ? Standing::Behind : Standing::Ahead;
}

bool HasMovedOn(const UserProfile& device, const OnlineData& record) {
    return device.SyncTime().empty() || record.sync != device.SyncTime();
}

Outcome Decide(Standing standing, bool recordHasMovedOn) {
    switch (standing) {
        case Standing::Unreadable: return Outcome::ChangeNothing;
        case Standing::Missing: return Outcome::KeepDevice;
        case Standing::Behind: return Outcome::TakeRecord;
        case Standing::Equal: return recordHasMovedOn ? Outcome::TakeRecord : Outcome::KeepDevice;
        case Standing::Ahead: return recordHasMovedOn ? Outcome::Merge : Outcome::KeepDevice;
    }
    return Outcome::ChangeNothing;
}

Outcome Decide(const UserProfile& device, const std::optional<OnlineCopy>& copy) {
    const Standing standing = StandingOf(device, copy);
    return Decide(standing, copy && copy->record && HasMovedOn(device, *copy->record));
}

OnlineData Settled(const OnlineCopy& copy, const UserProfile& device, Outcome outcome) {
    OnlineData settled = outcome == Outcome::TakeRecord && copy.record ? *copy.record
                                                                       : GameOnlineData::GetUpdatedData(copy, device);
    settled.l = std::max(settled.l, device.CurrentLevel());
    settled.ll = std::max(settled.ll, device.CurrentLoopLevel());
    if (copy.record) {
        settled.l = std::max(settled.l, copy.record->l);
        settled.ll = std::max(settled.ll, copy.record->ll);
    }
    if (outcome == Outcome::Merge && copy.record) {
        settled.g = std::max(settled.g, copy.record->g);
        const std::vector<BoosterData>& theirs = copy.record->b;
        if (settled.b.size() < theirs.size()) settled.b.resize(theirs.size());
        for (size_t kind = 0; kind < theirs.size(); ++kind)
            settled.b[kind].amount = std::max(settled.b[kind].amount, theirs[kind].amount);
    }
    return settled;
}

}  // namespace Settlement
