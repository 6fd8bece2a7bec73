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

/// Notes in the run that some of the player's saved progress could not be read and has been kept aside:
/// `where` is a place that the player can look up, such as a file's path, or empty.
void Tell(std::string where);
/// What has been told and not yet shown, in the order told, each place once; it is shown now.
std::vector<std::string> TakeUntold();
/// Raised by Tell.
Event<>& onTold();

}  // namespace SetAside
