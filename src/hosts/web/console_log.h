#pragma once

#include <string>

#include "engine/core/log.h"
#include "hosts/web/browser.h"

/// Writes to the browser's console. The game goes on after what it logs as an error, so to the page that is a
/// warning.
class ConsoleLog : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override {
        const std::string text = (level == LogLevel::Error ? "Error: " : "") + std::string(line);
        PageLog(level != LogLevel::Debug, text.data(), text.size());
    }
};
