#include "game/online/leaderboard/highscore_entry.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/json.h"

namespace {

/// Far more than a row can show.
constexpr size_t MAX_NAME_BYTES = 128;

}  // namespace

HighscoreEntryInfo HighscoreEntryInfo::Parse(std::string_view json) {
    const nlohmann::json in = ParseJson(json);
    HighscoreEntryInfo info;
    ReadField(in, "s", info.score);
    ReadField(in, "n", info.name);
    ReadField(in, "a", info.avatarId);
    // No player stands below the first level. A score that is missing, which no board lists, stays 0.
    const auto score = in.find("s");
    if (score != in.end() && !score->is_null() && info.score < 1)
        throw std::invalid_argument("the score is no level that a player reaches");
    info.name.resize(std::min(info.name.size(), MAX_NAME_BYTES));
    const auto isControl = [](unsigned char c) { return c < ' '; };
    std::replace_if(info.name.begin(), info.name.end(), isControl, ' ');
    return info;
}

std::string HighscoreEntryInfo::ToJson() const {
    return fmt::format(R"({{"s":{},"n":{},"a":{}}})", score, DumpJson(name), avatarId);
}
