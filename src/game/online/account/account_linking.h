#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/core/weak.h"

/// Links the player's progress to an account, or switches the game to the progress that an account holds.
/// Nothing on the device changes until all that is needed has been read, and the progress that is being left
/// has been stored. The flows belong to the run, and cover the screen with the loading view while they last.
///
/// The account's side moves through the states below, one flow at a time; a flow asked for while another
/// runs does nothing. Whichever way the device and a record meet, the rule of Settlement decides between
/// them.
namespace AccountLinking {

enum class Provider { Facebook, Google };

enum class State {
    /// Nothing is mirrored: nobody is logged in, or the log-in has not been taken up.
    NotLinked,
    /// A log-in, or the start that finds one kept, is reading the link and the record.
    Linking,
    /// The progress is settled with the record of the account, and every change goes to it.
    Mirroring,
    /// The progress that is left is being stored, before the device takes another record.
    Switching,
    /// A log-out is storing the progress, and going back to the install's own.
    Leaving,
};

std::string_view NameOf(State state);
State CurrentState();

/// Is told, at the end of a flow, whether the game now runs on other progress.
using Done = std::function<void(bool switched)>;

bool IsLoggedIn(Provider provider);
/// A log-in that cannot be carried through is undone, so that the player can try again. `onRefused` runs
/// first when the provider gives no account at all.
void LogIn(Provider provider, Action onRefused, Done done);
/// Goes to the progress of whoever is still signed in, or else to the install's own, and mirrors nothing
/// more unless someone is.
void LogOut(Provider provider, Done done);
/// Takes up, at a start, the log-in that the provider has kept: the device and the record settle, and the
/// mirroring goes on. A log-in whose link was never finished, or that leads elsewhere, is undone. What is not
/// done within `timeOut` seconds is given up, unchanged, until the next start.
Task<> Resume(double timeOut);

/// The data id that the account is linked to, or the empty text after a failure. An account without a link
/// takes the progress on this device, unless that belongs to another account of the provider. When it is the
/// progress on this device, that is settled with its record and mirrored.
Task<std::string> RequestLinkedDataUserID(std::string userID, Provider provider);
/// Switches to the progress under the data id, unless that is the present one, and answers whether it has.
/// `displayName`, if there is one, replaces a name that the player did not choose.
Task<bool> CheckFetchingOnlineData(std::string linkedDataID, std::string displayName);

}  // namespace AccountLinking
