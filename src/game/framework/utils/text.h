#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quendal::GameFramework {

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// Puts `with` in the place of every `what`, which must not be empty.
std::string Replace(std::string_view text, std::string_view what, std::string_view with);

/// Nothing unless the whole text, white space aside, is a whole number that fits.
template <class Integer = int>
std::optional<Integer> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    Integer value = 0;
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace Quendal::GameFramework
