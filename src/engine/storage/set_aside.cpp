#include "engine/storage/set_aside.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/runtime.h"

namespace {

struct Untold {
    std::vector<std::string> places;
    Event<> onTold;
};

}  // namespace

std::string SetAside::NameFor(std::string_view name, const std::function<bool(const std::string&)>& isTaken) {
    std::string aside;
    for (int number = 1; aside.empty() || isTaken(aside); ++number)
        aside = fmt::format("{}.unreadable.{}", name, number);
    return aside;
}

void SetAside::Tell(std::string where) {
    std::vector<std::string>& places = PerRun<Untold>().places;
    if (std::find(places.begin(), places.end(), where) == places.end()) places.push_back(std::move(where));
    PerRun<Untold>().onTold.Raise();
}

std::vector<std::string> SetAside::TakeUntold() {
    return std::exchange(PerRun<Untold>().places, {});
}

Event<>& SetAside::onTold() {
    return PerRun<Untold>().onTold;
}
