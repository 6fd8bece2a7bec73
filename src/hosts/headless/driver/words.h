#pragma once

#include <charconv>
#include <limits>
#include <string_view>

#include "hosts/headless/drive_error.h"

/// The words of a command or an option, read from left to right. One that is missing or does not fit throws.
class Words {
public:
    explicit Words(std::string_view text) : _rest(text) {}

    std::string_view Next();
    /// All that is left, with its spaces.
    std::string_view Rest();
    void ExpectEnd() const;

    template <class T>
    T Number(T min = std::numeric_limits<T>::lowest(), T max = std::numeric_limits<T>::max()) {
        const std::string_view word = Next();
        T value{};
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        if (result.ec != std::errc() || result.ptr != word.data() + word.size() ||
            !(value >= min && value <= max))
            throw DriveError("{} is not a number from {} to {}", word, min, max);
        return value;
    }

private:
    std::string_view _rest;
};
