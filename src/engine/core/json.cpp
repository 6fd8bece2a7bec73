#include "engine/core/json.h"

#include <cmath>
#include <limits>

using nlohmann::json;

json ParseJson(std::string_view text) {
    constexpr int MAX_DEPTH = 64;
    return json::parse(text, [](int depth, json::parse_event_t /*event*/, json& /*parsed*/) {
        if (depth > MAX_DEPTH) throw std::invalid_argument("JSON is nested too deeply");
        return true;
    });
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
