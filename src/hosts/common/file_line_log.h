#pragma once

#include <cstdint>
#include <filesystem>

#include "services/local/line_log.h"

/// Keeps each log in a folder as NAME.jsonl. A full file becomes NAME.old.jsonl, in place of the one before.
class FileLineLog : public LineLog {
public:
    explicit FileLineLog(std::filesystem::path folder, uintmax_t maxBytes = uintmax_t{1} << 20)
        : _folder(std::move(folder)), _maxBytes(maxBytes) {}

    void Append(std::string_view name, std::string_view line) override;

private:
    std::filesystem::path _folder;
    uintmax_t _maxBytes;
    bool _failing = false;
};
