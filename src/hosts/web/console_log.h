#pragma once

#include <string>

#include <emscripten.h>

#include "engine/core/log.h"

/// Writes to the browser's console, each line at its level.
class ConsoleLog : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override {
        const int flag = level == LogLevel::Error     ? EM_LOG_ERROR
                         : level == LogLevel::Warning ? EM_LOG_WARN
                                                      : EM_LOG_DEBUG;
        emscripten_log(EM_LOG_CONSOLE | flag, "%s", std::string(line).c_str());
    }
};
