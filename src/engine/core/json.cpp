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

int JsonToInt(const json& value) {
    const auto number = value.get<double>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        return static_cast<int>(number);
    }
    throw std::out_of_range("a number does not fit 32 bits");
}

int64_t JsonToInt64(const json& value) {
    constexpr uint64_t LARGEST = std::numeric_limits<int64_t>::max();
    // A double cannot hold the largest, but it can hold the first number beyond.
    const bool fits = value.is_number_float()
                          ? std::abs(value.get<double>()) < 0x1p63
                          : !value.is_number_unsigned() || value.get<uint64_t>() <= LARGEST;
    if (!fits) throw std::out_of_range("a number does not fit 64 bits");
    return value.get<int64_t>();
}
