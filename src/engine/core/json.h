#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// For source files; headers include <nlohmann/json_fwd.hpp>. A record is read and written by its own
// from_json and to_json, and everything here throws std::exception on input that does not fit.

/// Parses text from outside. Refuses nesting deep enough to overflow the stack later.
nlohmann::json ParseJson(std::string_view text);

/// Compact text; bytes that are not UTF-8 are replaced.
std::string DumpJson(const nlohmann::json& value);

/// The one reading of a whole number, by which everything that reads a stored amount or level reads it, so
/// that two readers of one value never see two numbers: a fraction is dropped, towards 0. Nothing for what is
/// not a number, and for a number past 64 bits.
std::optional<int64_t> WholeNumberOf(const nlohmann::json& value);

/// A number that must fit an int, read as WholeNumberOf reads it. Throws std::out_of_range for a number that
/// does not fit, and std::invalid_argument for what is not a number.
int JsonToInt(const nlohmann::json& value);
int64_t JsonToInt64(const nlohmann::json& value);

/// As json::get, which would wrap a whole number that does not fit, or worse.
template <class T>
void ReadValue(const nlohmann::json& value, T& out) {
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        out = static_cast<T>(JsonToInt(value));
    } else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t>) {
        out = static_cast<T>(JsonToInt64(value));
    } else {
        out = value.get<T>();
    }
}

template <class T>
void ReadValue(const nlohmann::json& value, std::vector<T>& out) {
    std::vector<T> items;
    for (const auto& item : value.get_ref<const nlohmann::json::array_t&>())
        ReadValue(item, items.emplace_back());
    out = std::move(items);
}

/// Reads one member of a record. A member that is missing or null leaves `field` as it is.
template <class T>
void ReadField(const nlohmann::json& record, const char* key, T& field) {
    if (!record.is_object()) throw std::invalid_argument("a JSON object was expected");
    const auto member = record.find(key);
    if (member != record.end() && !member->is_null()) ReadValue(*member, field);
}

/// Null stands for an absent value.
template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(json& out, const std::optional<T>& value) { out = value ? json(*value) : json(); }
    static void from_json(const json& in, std::optional<T>& value) {
        value = in.is_null() ? std::nullopt : std::optional<T>(in.get<T>());
    }
};
