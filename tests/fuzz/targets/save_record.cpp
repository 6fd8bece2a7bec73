// Whatever the device's storage holds, the game starts and can be played, at once or once a heart has come
// back. The input is an object of the records by key.
#include <functional>

#include "engine/core/json.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/tour.h"
#include "game/board/level/hexa_level_data.h"

namespace {

/// The stored records as one object, with `change` made to the record that holds `member`.
std::string WithRecord(const Harness& game, const char* member,
                       const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json records = nlohmann::json::object();
    for (const auto& [key, text] : game.store.entries) {
        nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
        if (value.is_object() && value.contains(member)) change(value);
        records[key] = value.is_discarded() ? nlohmann::json(text) : value;
    }
    return DumpJson(records);
}

/// The same, with the change made to the player's record.
std::string WithPlayerRecord(const Harness& game, const std::function<void(nlohmann::json&)>& change) {
    return WithRecord(game, "boosterDatas", change);
}

}  // namespace

std::vector<std::string> Seeds() {
    Harness game;
    StartTour(game);
    PlayALittle(game);
    game.Quit();
    return {
        DumpJson(game.store.entries),
        // Far more boosters than there are kinds.
        WithPlayerRecord(game,
                         [](nlohmann::json& player) {
                             player["boosterDatas"] = nlohmann::json(75'000, nlohmann::json::object());
                         }),
        // An unfinished board that would pour for minutes.
        WithPlayerRecord(game,
                         [](nlohmann::json& player) {
                             LevelDataProgress crowded{CrowdedLevel(150, 1), TOUR_LEVEL};
                             crowded.maxScore = 0;
                             player["savedLevelProgress"] = crowded;
                         }),
        // No heart left, and half an hour to wait for the next.
        WithRecord(game, "CurrentHeart",
                   [](nlohmann::json& preferences) {
                       nlohmann::json& hearts = preferences["CurrentHeart"];
                       hearts = hearts.is_string() ? nlohmann::json("0") : nlohmann::json(0);
                   }),
    };
}

void Fuzz(std::string_view input) {
    const auto records = AsObject(input);
    if (!records) return;
    Harness game;
    for (const auto& record : records->items())
        game.store.entries[record.key()] =
            record.value().is_string() ? record.value().get<std::string>() : DumpJson(record.value());
    game.Start();
    VisitPages(game);
    const GameState state = game.State();
    Require(state.coins >= 0 && state.hearts >= 0 && state.level >= 1, "no count is below its least");
    if (state.hearts == 0) {
        // A heart comes back within half an hour, with the game in the background or not.
        constexpr double HALF_AN_HOUR = 30 * 60;
        game.Skip(HALF_AN_HOUR + 1);
        game.Frames(2);
        Require(game.State().hearts > 0, "a heart comes back within half an hour");
    }
    PlayALittle(game);
    game.Quit();
}
