#include "hosts/common/file_line_log.h"

#include <fstream>
#include <utility>

#include "engine/core/log.h"

void FileLineLog::Append(std::string_view name, std::string_view line) {
    const std::filesystem::path path = _folder / fmt::format("{}.jsonl", name);
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size + line.size() >= _maxBytes) {
        std::filesystem::rename(path, _folder / fmt::format("{}.old.jsonl", name), error);
    }
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << line << '\n' << std::flush;
    const bool wasFailing = std::exchange(_failing, file.fail());
    if (_failing && !wasFailing) Log::Error("{} cannot be written", path.string());
}
