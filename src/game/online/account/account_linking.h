#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "engine/core/weak.h"

/// Links the player's progress to an account, or switches the game to the progress that an account holds.
/// Nothing on the device changes until all that is needed has been read, and the progress that is being left
/// has been stored. The flows belong to the run, and cover the screen with the loading view while they last.
namespace AccountLinking {

enum class Provider { Facebook, Google };

/// Is told, at the end of a flow, whether the game now runs on other progress.
using Done = std::function<void(bool switched)>;

bool IsLoggedIn(Provider provider);
/// A log-in that cannot be carried through is undone, so that the player can try again. `onRefused` runs
/// first when the provider gives no account at all.
void LogIn(Provider provider, Action onRefused, Done done);
/// Goes to the progress of whoever is still signed in, or else to the install's own.
void LogOut(Provider provider, Done done);

/// The data id that the account is linked to, or the empty text after a failure. An account without a link
/// takes the progress on this device, unless that belongs to another account of the provider.
Task<std::string> RequestLinkedDataUserID(std::string userID, Provider provider);
/// Switches to the progress under the data id, unless that is the present one, and answers whether it has.
/// `displayName`, if there is one, replaces a name that the player did not choose.
Task<bool> CheckFetchingOnlineData(std::string linkedDataID, std::string displayName);

}  // namespace AccountLinking
