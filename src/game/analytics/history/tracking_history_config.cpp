/*
 * Fills the milestone lists from comma-separated text in a JSON record, one list at a time, so a
 * list whose text is absent stays as it was in `config`.
 */
#include "game/analytics/history/tracking_history_config.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "game/framework/utils/text.h"

namespace RozovezEver {

namespace {

void ReadList(const nlohmann::json& record, const char* key, std::vector<int>& list) {
    std::optional<std::string> text;
    ReadField(record, key, text);
    if (!text) return;
    // Cleared only once there is text, so that the text replaces the defaults instead of adding to
    // them. "3,x,8" gives 3 and 8, and a list without text keeps its defaults.
    list.clear();
    for (const std::string_view piece : Quendal::GameFramework::Split(*text, ',')) {
        if (const auto number = Quendal::GameFramework::ParseInteger(piece)) list.push_back(*number);
    }
}

}  // namespace

void from_json(const nlohmann::json& in, TrackingHistoryConfig& config) {
    ReadList(in, "adsCompleteString", config.adsCompleteList);
    ReadList(in, "adsAvailableString", config.adsAvailableList);
    ReadList(in, "adsRWCompleteString", config.adsRWCompleteList);
    ReadList(in, "levelCompleteString", config.levelCompleteList);
    ReadList(in, "userLoginPerDayString", config.userLoginPerDayList);
    ReadList(in, "userLoginString", config.userLoginList);
    ReadList(in, "playTimeInMinsPerDayString", config.playTimeInMinsPerDayList);
    ReadList(in, "playTimeInMinsString", config.playTimeInMinsList);
}

}  // namespace RozovezEver
