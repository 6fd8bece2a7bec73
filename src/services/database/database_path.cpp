#include "services/database/database_path.h"

#include <algorithm>

namespace {

bool IsSegment(std::string_view text) {
    const auto isRefused = [](unsigned char c) { return c == DatabasePath::SEPARATOR || c < ' '; };
    return !text.empty() && std::none_of(text.begin(), text.end(), isRefused);
}

}  // namespace

DatabasePath::DatabasePath(std::string_view segment) {
    if (IsSegment(segment)) _text = segment;
}

DatabasePath DatabasePath::Parse(std::string_view text) {
    // A segment at a time, without a call or a copy for each: the text may come from far away.
    for (size_t start = 0;;) {
        const size_t end = text.find(SEPARATOR, start);
        if (!IsSegment(text.substr(start, end - start))) return {};
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    DatabasePath path;
    path._text = text;
    return path;
}

DatabasePath DatabasePath::Child(std::string_view segment) const {
    DatabasePath child;
    if (IsValid() && IsSegment(segment)) child._text = _text + SEPARATOR + std::string(segment);
    return child;
}
