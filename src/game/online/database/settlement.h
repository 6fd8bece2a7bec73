#pragma once

#include <optional>

#include "game/flow/profile/user_profile.h"
#include "game/online/database/online_copy.h"

/// How the progress on this device and an account's record come together, whichever way they meet: a first
/// link, a log-in again, a start that finds the player still logged in, or a switch to other progress.
namespace Settlement {

/// Where this device's levels stand against the record's.
enum class Standing { Behind, Equal, Ahead, Missing, Unreadable };

enum class Outcome {
    /// The device takes the record's levels, coins and boosters.
    TakeRecord,
    /// The record takes the device's.
    KeepDevice,
    /// The higher levels, and of the coins and of each booster the larger amount, go to both.
    Merge,
    /// Neither changes, and the flow is given up.
    ChangeNothing,
};

/// Unreadable for a copy that could not be read.
Standing StandingOf(const UserProfile& device, const std::optional<OnlineCopy>& copy);
/// Whether the record is other than this device last knew it stored: another device has written it, or a
/// write of this one has landed without its answer. A device that never knew it knows nothing of it.
bool HasMovedOn(const UserProfile& device, const OnlineData& record);
/// Whether the device's levels, coins or boosters have changed since it last knew the record stored, so that
/// the record may lack them: played while nothing was mirrored, or written without an answer.
bool HasChanged(const UserProfile& device);

/// The one rule. A record that has not moved on holds nothing that the device lacks. One that has holds the
/// latest goods, unless the device has changed too, or has played further, when neither side knows which
/// goods are the later and both keep the larger amounts.
Outcome Decide(Standing standing, bool recordHasMovedOn, bool deviceHasChanged);
Outcome Decide(const UserProfile& device, const std::optional<OnlineCopy>& copy);

/// The record that both are to hold afterwards, stamped now unless it is taken as it stands. Neither level
/// falls on either side, whatever the outcome.
OnlineData Settled(const OnlineCopy& copy, const UserProfile& device, Outcome outcome);
/// What the device is to note once the record is known to be stored.
SyncedProgress ProgressOf(const OnlineData& record);

}  // namespace Settlement
