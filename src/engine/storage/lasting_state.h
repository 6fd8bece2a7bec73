#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/weak.h"

/// What keeps the player's progress: one rule for all of it.
///
/// Whatever changes the player's lasting state (the profile, the lives, the board, the grants, and every
/// other preference) marks it dirty: its holder's own flag, or a changed preference. At the end of that frame
/// the save store asks each holder to stage what it has changed, and commits all that is due in one batch,
/// whole or not at all. So what the player was shown is on the storage by the end of the frame that showed
/// it.
///
/// A commit that fails keeps all of it due. The game goes on, tells the player that progress cannot be
/// saved, and tries again every second; the first write that succeeds carries everything shown meanwhile.
/// Focus lost, a pause and a quit commit at once, and so does whoever must know the answer
/// (SaveStore::Commit).
namespace LastingState {

/// Keeps `stage` asked, at the end of each frame, to stage what its holder has changed since it was last
/// asked. It is told whether the commit writes in any case; if so, it stages also what did not call for a
/// write of its own, such as a tally (Preferences::SetTally).
Subscription Hold(std::function<void(bool writes)> stage);

/// Runs `action` once all that is due now, and whatever the holders have still to stage, is on the storage:
/// after the next commit that succeeds, once the store has it lasting (KeyValueStore::WhenLasting). For what
/// must follow the saving, such as telling others of it.
void WhenSaved(Action action);

/// False from a write that failed until the next one succeeds.
bool CanSave();
/// Raised with CanSave() when it changes.
Event<bool>& onCanSaveChanged();

/// How long a failed commit waits for the next try, in real seconds.
inline constexpr double RETRY_SECONDS = 1;

}  // namespace LastingState
