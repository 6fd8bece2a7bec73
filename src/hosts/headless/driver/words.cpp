/*
 * Splits a text by moving one view, `_rest`, along it; nothing is copied, so the text must outlive
 * the words taken from it.
 */
#include "hosts/headless/driver/words.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view SPACES = " \t";

}  // namespace

std::string_view Words::Next() {
    const std::string_view rest = Rest();
    const size_t end = std::min(rest.find_first_of(SPACES), rest.size());
    // Rest() has emptied `_rest`, so what follows the word is put back: `drop 1 2` leaves ` 1 2`.
    _rest = rest.substr(end);
    return rest.substr(0, end);
}

std::string_view Words::Rest() {
    const size_t start = _rest.find_first_not_of(SPACES);
    if (start == std::string_view::npos) throw DriveError("a word is missing");
    return std::exchange(_rest, {}).substr(start);
}

void Words::ExpectEnd() const {
    if (_rest.find_first_not_of(SPACES) != std::string_view::npos)
        throw DriveError("too many words:{}", _rest);
}
