#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

/// Keeps the lines of the log, for tests to look at.
class RecordingLog : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void Write(LogLevel level, std::string_view line) override {
        lines.push_back({level, std::string(line)});
    }

    /// How many lines contain `text`.
    int Count(std::string_view text) const;

    std::vector<Line> lines;
};
