#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "services/app/analytics_service.h"

namespace Quendal::GameFramework {

/// The value of an event's parameter, in the form in which it is sent: an int or int64_t as an integer, a
/// float or double as a floating-point number, anything else as text, and an absent one not at all.
struct EventValue {
    EventValue() = default;
    EventValue(std::nullopt_t) {}
    EventValue(int number) : sent(int64_t{number}) {}
    EventValue(int64_t number) : sent(number) {}
    EventValue(float number) : sent(double{number}) {}
    EventValue(double number) : sent(number) {}
    EventValue(bool flag) : EventValue(flag ? "True" : "False") {}
    EventValue(const char* text) : sent(std::string(text)) {}
    EventValue(std::string_view text) : sent(std::string(text)) {}
    EventValue(std::string text) : sent(std::move(text)) {}
    template <class Integer>
    requires std::is_integral_v<Integer> EventValue(Integer number) : sent(std::to_string(number)) {}
    template <class T>
    EventValue(const std::optional<T>& value) : EventValue(value ? EventValue(*value) : EventValue()) {}

    /// Empty for an absent value.
    std::string ToText() const;
    bool operator==(const EventValue&) const = default;

    std::optional<decltype(AnalyticsParameter::value)> sent;
};

/// The parameters of an event by name, in the order in which they were first set.
class EventParams {
public:
    using Entry = std::pair<std::string, EventValue>;

    EventParams() = default;
    EventParams(std::initializer_list<std::pair<std::string_view, EventValue>> entries);

    /// Replaces the value that the name has, if any.
    void Set(std::string_view name, EventValue value);
    /// Keeps the value that the name has, if any.
    void TryAdd(std::string_view name, EventValue value);
    const EventValue* Find(std::string_view name) const;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Quendal::GameFramework
