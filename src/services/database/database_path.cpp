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
    const size_t last = text.rfind(SEPARATOR);
    if (last == std::string_view::npos) return DatabasePath(text);
    return Parse(text.substr(0, last)).Child(text.substr(last + 1));
}

DatabasePath DatabasePath::Child(std::string_view segment) const {
    DatabasePath child;
    if (IsValid() && IsSegment(segment)) child._text = _text + SEPARATOR + std::string(segment);
    return child;
}
