#pragma once

#include <optional>
#include <string>

#include "game/flow/profile/profile_data.h"

/// How the progress on this device and an account's record come together, whichever way they meet: a first
/// link, a log-in again, a start that finds the player still logged in, or a switch to other progress. It
/// knows nothing but the values that it is given.
namespace Settlement {

/// The most coins, or boosters of one kind, that a record holds: far past what a player gets.
inline constexpr int MAX_AMOUNT = 1'000'000'000;

/// What the device brings to a meeting.
struct Device {
    SyncedProgress held;
    /// What the device had when it last knew the record to hold all of its changes, and the record's stamp
    /// then: empty when it never knew this record. Only the device's changes since then are the record's
    /// to take.
    SyncedProgress synced;
    std::string syncTime;
};

/// What the record holds, as it was read.
struct Record {
    SyncedProgress progress;
    std::string sync;
};

/// Where this device's levels stand against the record's.
enum class Standing { Behind, Equal, Ahead, Missing, Unreadable };

enum class Outcome {
    /// The device takes the record's levels, coins and boosters.
    TakeRecord,
    /// The record takes the device's.
    KeepDevice,
    /// The higher levels, and of the coins and of each booster the larger amount, go to both.
    Merge,
    /// The higher levels, and the record's coins and boosters with what the device gained and spent since it
    /// last knew the record, go to both.
    AddChanges,
    /// Neither changes, and the flow is given up.
    ChangeNothing,
};

struct Settled {
    Outcome outcome = Outcome::ChangeNothing;
    /// What both sides are to hold.
    SyncedProgress progress;
    /// What the record is to be given: of the coins and of each booster, what to add to what it holds.
    SyncedProgress added;
};

/// The rule for a device that never knew the record. A record that has not moved on holds nothing that the
/// device lacks. One that has holds the latest goods, unless the device has changed too, or has played
/// further, when neither side knows which goods are the later and both keep the larger amounts.
Outcome Decide(Standing standing, bool recordHasMovedOn, bool deviceHasChanged);

/// The one rule. Nothing for the record means that it is missing, and an unreadable one changes nothing.
/// A device that knew the record adds its changes to it; one that did not decides as above. Neither level
/// falls on either side, and no amount is below 0 or above MAX_AMOUNT.
Settled Settle(const Device& device, const std::optional<Record>& record, bool isReadable = true);

/// Whether the levels, coins or boosters of `held` differ from `synced`. A kind that one side does not list
/// holds none.
bool HasChanged(const SyncedProgress& held, const SyncedProgress& synced);

/// `to` less `from`, in each of coins and boosters; the levels are `to`'s.
SyncedProgress Difference(const SyncedProgress& to, const SyncedProgress& from);

}  // namespace Settlement
