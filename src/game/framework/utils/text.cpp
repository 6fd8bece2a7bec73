/*
 * Cuts, trims and replaces text by moving a view forward over it, so that only Replace builds a
 * new string.
 */
#include "game/framework/utils/text.h"

namespace Quendal::GameFramework {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is added even when it is empty, so the result has at least one piece: "a_" gives
    // "a" and "".
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) + 1 - first);
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string replaced;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what)) {
        replaced.append(text.substr(0, at)).append(with);
        // The search goes on behind the match, so what was put in is not searched again. An empty
        // `what` would never advance.
        text.remove_prefix(at + what.size());
    }
    return replaced.append(text);
}

}  // namespace Quendal::GameFramework
