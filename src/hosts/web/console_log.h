#pragma once

#include <string>

#include <emscripten.h>

#include "engine/core/log.h"

/// Writes to the browser's console. The game goes on after what it logs as an error, so to the page that is a
/// warning.
class ConsoleLog : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override {
        emscripten_log(EM_LOG_CONSOLE | (level == LogLevel::Debug ? EM_LOG_DEBUG : EM_LOG_WARN), "%s%s",
                       level == LogLevel::Error ? "Error: " : "", std::string(line).c_str());
    }
};
