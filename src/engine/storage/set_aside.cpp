/*
 * Finds a free name for unreadable data, and gathers per run the losses to show the player until
 * TakeUntold empties the list.
 */
#include "engine/storage/set_aside.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/runtime.h"

namespace {

struct Untold {
    std::vector<SetAside::Kept> kept;
    Event<> onTold;
};

}  // namespace

std::string SetAside::NameFor(std::string_view name, const std::function<bool(const std::string&)>& isTaken) {
    std::string aside;
    // The empty test lets number 1 be tried before isTaken is asked: if save.unreadable.1 is
    // taken, save gets save.unreadable.2.
    for (int number = 1; aside.empty() || isTaken(aside); ++number)
        aside = fmt::format("{}.unreadable.{}", name, number);
    return aside;
}

void SetAside::Tell(Kept kept) {
    std::vector<Kept>& untold = PerRun<Untold>().kept;
    if (std::find(untold.begin(), untold.end(), kept) == untold.end()) untold.push_back(std::move(kept));
    // Raised for a duplicate as well, after the list is up to date.
    PerRun<Untold>().onTold.Raise();
}

std::vector<SetAside::Kept> SetAside::TakeUntold() {
    return std::exchange(PerRun<Untold>().kept, {});
}

Event<>& SetAside::onTold() {
    return PerRun<Untold>().onTold;
}
