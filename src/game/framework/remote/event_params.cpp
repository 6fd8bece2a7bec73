/*
 * Parameters sit in a plain list that is searched from the front, and both ways of adding look for
 * the name first, so that a name occurs once.
 */
#include "game/framework/remote/event_params.h"

#include <fmt/core.h>

namespace Quendal::GameFramework {

std::string EventValue::ToText() const {
    return sent ? std::visit([](const auto& value) { return fmt::format("{}", value); }, *sent) : "";
}

EventParams::EventParams(std::initializer_list<std::pair<std::string_view, EventValue>> entries) {
    // Through Set, a repeated name keeps its first place and takes its last value: a=1, b=2, a=3
    // gives a=3, b=2.
    for (const auto& [name, value] : entries) Set(name, value);
}

void EventParams::Set(std::string_view name, EventValue value) {
    for (Entry& entry : _entries) {
        if (entry.first != name) continue;
        entry.second = std::move(value);
        return;
    }
    _entries.emplace_back(name, std::move(value));
}

void EventParams::TryAdd(std::string_view name, EventValue value) {
    if (!Find(name)) _entries.emplace_back(name, std::move(value));
}

const EventValue* EventParams::Find(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.first == name) return &entry.second;
    }
    return nullptr;
}

}  // namespace Quendal::GameFramework
