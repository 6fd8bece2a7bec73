#pragma once

#include <filesystem>

#include "engine/core/log.h"
#include "hosts/common/file_line_log.h"

/// Keeps the log in the folder as the line log "log".
class LogFile : public LogSink {
public:
    explicit LogFile(const std::filesystem::path& folder) : _lines(folder) {}

    void Write(LogLevel level, std::string_view line) override;

private:
    FileLineLog _lines;
};
