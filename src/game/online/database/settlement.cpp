/*
 * Settles the progress on a device with the record in the database, giving the outcome, the
 * progress to hold, and what to add to the record to get there. A device that has synced before
 * puts its changes since then on top of the record. One that has not is compared by level, and
 * Decide chooses between the sides or merges them. Either way the levels end as the higher of the
 * two and the goods are bounded before `added` is worked out.
 */
#include "game/online/database/settlement.h"

#include <algorithm>
#include <cstdint>

namespace Settlement {

namespace {

// A kind past the end counts as 0, so lists of different lengths can be compared: {5} and {5, 0}
// are equal.
int AmountOf(const std::vector<BoosterData>& boosters, size_t kind) {
    return kind < boosters.size() ? boosters[kind].amount : 0;
}

size_t KindsOf(const SyncedProgress& a, const SyncedProgress& b) {
    return std::max(a.boosterDatas.size(), b.boosterDatas.size());
}

// The sum arrives in 64 bits and is clamped before it is narrowed, so two large amounts cannot
// overflow.
int Bounded(int64_t amount) {
    return static_cast<int>(std::clamp<int64_t>(amount, 0, MAX_AMOUNT));
}

Standing StandingOf(const SyncedProgress& device, const SyncedProgress& record) {
    // Only the sum counts: level 10 with loop level 3 equals level 12 with loop level 1.
    const int64_t here = int64_t{device.currentLevel} + device.loopLevel;
    const int64_t there = int64_t{record.currentLevel} + record.loopLevel;
    if (here == there) return Standing::Equal;
    return here < there ? Standing::Behind : Standing::Ahead;
}

/// Each of the coins and boosters, from one side's amount and the other's.
template <class Combine>
SyncedProgress CombineGoods(const SyncedProgress& a, const SyncedProgress& b, Combine combine) {
    // All but the coins and the booster amounts is copied from `a`, levels included, so the order
    // of the arguments matters.
    SyncedProgress out = a;
    out.ingameCurrency = combine(a.ingameCurrency, b.ingameCurrency);
    out.boosterDatas.resize(KindsOf(a, b));
    for (size_t kind = 0; kind < out.boosterDatas.size(); ++kind)
        out.boosterDatas[kind].amount =
            combine(AmountOf(a.boosterDatas, kind), AmountOf(b.boosterDatas, kind));
    return out;
}

}  // namespace

// A device that is behind or level gives way to a record that has moved on, unless it has changes
// of its own, which call for a merge. A device that is ahead never just takes the record.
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

bool HasChanged(const SyncedProgress& held, const SyncedProgress& synced) {
    if (held.currentLevel != synced.currentLevel || held.loopLevel != synced.loopLevel ||
        held.ingameCurrency != synced.ingameCurrency)
        return true;
    for (size_t kind = 0; kind < KindsOf(held, synced); ++kind)
        if (AmountOf(held.boosterDatas, kind) != AmountOf(synced.boosterDatas, kind)) return true;
    return false;
}

SyncedProgress Difference(const SyncedProgress& to, const SyncedProgress& from) {
    // The result is negative where goods were spent: from 100 to 70 gives -30.
    return CombineGoods(to, from, [](int a, int b) { return static_cast<int>(int64_t{a} - b); });
}

Settled Settle(const Device& device, const std::optional<Record>& record, bool isReadable) {
    if (!isReadable) return {};
    // With nothing stored, all that the device holds is also what has to be added.
    if (!record) return {Outcome::KeepDevice, device.held, device.held};

    Settled settled;
    const SyncedProgress& theirs = record->progress;
    // With 100 coins synced, 130 held and 150 in the record, the change is 30 and the result 180.
    // With 40 held and 50 in the record, the change is -60 and the result stops at 0, so `added`
    // becomes -50.
    if (!device.syncTime.empty()) {
        settled.outcome = Outcome::AddChanges;
        const SyncedProgress change = Difference(device.held, device.synced);
        settled.progress = CombineGoods(theirs, change, [](int a, int b) { return Bounded(int64_t{a} + b); });
    } else {
        // The device knows nothing of this record, so it has moved on.
        settled.outcome =
            Decide(StandingOf(device.held, theirs), true, HasChanged(device.held, device.synced));
        switch (settled.outcome) {
            case Outcome::TakeRecord: settled.progress = theirs; break;
            case Outcome::Merge:
                settled.progress =
                    CombineGoods(device.held, theirs, [](int a, int b) { return std::max(a, b); });
                break;
            default: settled.progress = device.held; break;
        }
        // Kinds that this device does not have are the record's.
        for (size_t kind = device.held.boosterDatas.size(); kind < theirs.boosterDatas.size(); ++kind) {
            settled.progress.boosterDatas.resize(kind + 1);
            // The whole entry is copied, so its IsInfinityBooster comes along, which CombineGoods
            // does not take from its second side.
            settled.progress.boosterDatas[kind] = theirs.boosterDatas[kind];
        }
    }
    // This replaces the levels that came with either side. Each is taken on its own: 12 and 0
    // against 10 and 2 gives 12 and 2.
    settled.progress.currentLevel = std::max(device.held.currentLevel, theirs.currentLevel);
    settled.progress.loopLevel = std::max(device.held.loopLevel, theirs.loopLevel);
    // Passing the same progress twice makes this a clamp of each amount.
    settled.progress =
        CombineGoods(settled.progress, settled.progress, [](int a, int) { return Bounded(a); });
    // Taken after the clamp, so that the record's amounts plus `added` come to exactly the settled
    // ones.
    settled.added = Difference(settled.progress, theirs);
    return settled;
}

}  // namespace Settlement
