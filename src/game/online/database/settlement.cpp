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

bool HasChanged(const UserProfile& device) {
    const SyncedProgress held = device.HeldProgress();
    const SyncedProgress& known = device.Synced();
    if (held.currentLevel != known.currentLevel || held.loopLevel != known.loopLevel ||
        held.ingameCurrency != known.ingameCurrency)
        return true;
    // A kind that one side does not list holds none.
    const auto amount = [](const std::vector<BoosterData>& boosters, size_t kind) {
        return kind < boosters.size() ? boosters[kind].amount : 0;
    };
    for (size_t kind = 0; kind < std::max(held.boosterDatas.size(), known.boosterDatas.size()); ++kind)
        if (amount(held.boosterDatas, kind) != amount(known.boosterDatas, kind)) return true;
    return false;
}

Outcome Decide(Standing standing, bool recordHasMovedOn, bool deviceHasChanged) {
    switch (standing) {
        case Standing::Unreadable: return Outcome::ChangeNothing;
        case Standing::Missing: return Outcome::KeepDevice;
        case Standing::Behind:
        case Standing::Equal:
            if (!recordHasMovedOn) return Outcome::KeepDevice;
            return deviceHasChanged ? Outcome::Merge : Outcome::TakeRecord;
        case Standing::Ahead: return recordHasMovedOn ? Outcome::Merge : Outcome::KeepDevice;
    }
    return Outcome::ChangeNothing;
}

Outcome Decide(const UserProfile& device, const std::optional<OnlineCopy>& copy) {
    const bool hasMovedOn = copy && copy->record && HasMovedOn(device, *copy->record);
    return Decide(StandingOf(device, copy), hasMovedOn, HasChanged(device));
}

SyncedProgress ProgressOf(const OnlineData& record) {
    return {record.l, record.ll, record.g, record.b};
}

OnlineData Settled(const OnlineCopy& copy, const UserProfile& device, Outcome outcome) {
    OnlineData settled = outcome == Outcome::TakeRecord && copy.record
                             ? *copy.record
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
