#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

/// What cannot be read is never thrown away: it is kept under another name, and the player is told.
namespace SetAside {

/// The name that keeps what was `name`: `name.unreadable.N`, with the least N that `isTaken` refuses.
/// Older installs kept records as `name.unreadable` too, which stay where they are.
std::string NameFor(std::string_view name, const std::function<bool(const std::string&)>& isTaken);

/// How much of what the player was shown the game goes on without.
enum class Loss {
    /// The last changes before the game stopped may be missing: the rest of the save was read.
    LastChanges,
    /// Some members of a record could not be read, and the game goes on without them.
    Part,
    /// A whole save or record could not be read, and the game starts without it.
    All,
};

/// Something kept aside: how much it costs the player, and where it is kept in words that the player can
/// follow on this device, such as the folder that a desktop's player can open, or nothing where there is no
/// such place.
struct Kept {
    Loss loss = Loss::All;
    std::string where;

    bool operator==(const Kept&) const = default;
};

/// Notes in the run that some of the player's saved progress has been kept aside.
void Tell(Kept kept);
/// What has been told and not yet shown, in the order told, each once; it is shown now.
std::vector<Kept> TakeUntold();
/// Raised by Tell.
Event<>& onTold();

}  // namespace SetAside
