/*
 * Appends lines to a log file per name, opening and closing it on each call and setting a full one
 * aside first.
 */
#include "hosts/common/file_line_log.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "engine/core/log.h"

void FileLineLog::Append(std::string_view name, std::string_view line) {
    const std::filesystem::path path = _folder / fmt::format("{}.jsonl", name);
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    // The newline takes one more byte, hence >=: with a limit of 100 and 60 bytes present, a line
    // of 39 still fits and one of 40 starts a new file. A missing file sets the error and skips
    // this.
    if (!error && size + line.size() >= _maxBytes) {
        std::filesystem::rename(path, _folder / fmt::format("{}.old.jsonl", name), error);
    }
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "ab"),
                                                                  &std::fclose);
    const bool written = file && std::fwrite(line.data(), 1, line.size(), file.get()) == line.size() &&
                         std::fputc('\n', file.get()) != EOF && std::fflush(file.get()) == 0;
    const bool wasFailing = std::exchange(_failing, !written);
    // Only the change from working to failing is reported, not each failed line; one flag serves
    // all the logs.
    if (_failing && !wasFailing) Log::Error("{} cannot be written", path.string());
}
