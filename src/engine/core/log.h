#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

enum class LogLevel { Debug, Warning, Error };

/// Where the lines of a run go. Without one, they go to standard error.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled, which ended `what`. Call it from a catch block only.
void CurrentException(std::string_view what);

}  // namespace Log
