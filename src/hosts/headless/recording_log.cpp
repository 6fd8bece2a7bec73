/*
 * Counts lines rather than occurrences: one holding the text twice adds one, and an empty text
 * matches them all.
 */
#include "hosts/headless/recording_log.h"

#include <algorithm>

int RecordingLog::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& line) {
        return line.text.find(text) != std::string::npos;
    }));
}
