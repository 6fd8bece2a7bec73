#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

/// What the harness throws when it cannot do as it was asked. In a test, it is the failure's message.
class DriveError : public std::runtime_error {
public:
    template <class... Args>
    explicit DriveError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};
