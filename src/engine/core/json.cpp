#include "engine/core/json.h"

#include <cmath>
#include <limits>

using nlohmann::json;

json ParseJson(std::string_view text) {
    // Counted beforehand, since the parser's callback looks through a whole array after each object in it,
    // which takes a long array of objects a time that grows with the square of its length.
    constexpr int MAX_DEPTH = 64;
    int depth = 0;
    bool isInString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (isInString) {
            if (letter == '\\') ++i;
            isInString = letter != '"';
        } else if (letter == '"') {
            isInString = true;
        } else if ((letter == '[' || letter == '{') && ++depth > MAX_DEPTH) {
            throw std::invalid_argument("JSON is nested too deeply");
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return json::parse(text);
}

std::string DumpJson(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<int64_t> WholeNumberOf(const json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (!value.is_number_float()) return std::nullopt;
    // A double cannot hold the largest int64_t, but it can hold the first number beyond.
    const auto number = value.get<double>();
    if (!(std::abs(number) < 0x1p63)) return std::nullopt;
    return static_cast<int64_t>(number);
}

int64_t JsonToInt64(const json& value) {
    if (!value.is_number()) throw std::invalid_argument("a number was expected");
    if (const std::optional<int64_t> number = WholeNumberOf(value)) return *number;
    throw std::out_of_range("a number does not fit 64 bits");
}

int JsonToInt(const json& value) {
    const int64_t number = JsonToInt64(value);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw std::out_of_range("a number does not fit 32 bits");
    return static_cast<int>(number);
}
