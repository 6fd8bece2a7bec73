/*
 * Writes each log line as a small JSON object with the local time, using the level's name as the
 * key of the message.
 */
#include "hosts/desktop/log_file.h"

#include <array>
#include <ctime>

#include <fmt/chrono.h>

#include "engine/core/json.h"

void LogFile::Write(LogLevel level, std::string_view line) {
    // The order must match the values of LogLevel, which serve as indexes; a value past the end
    // makes at() throw.
    constexpr std::array LEVELS{"debug", "warning", "error"};
    _lines.Append("log", fmt::format(R"({{"time":"{:%F %T}","{}":{}}})", fmt::localtime(std::time(nullptr)),
                                     LEVELS.at(static_cast<size_t>(level)), DumpJson(line)));
}
