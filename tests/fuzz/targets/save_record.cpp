// Whatever the device's storage holds, the game starts and can be played. The input is an object of the
// records by key.
#include <optional>

#include "engine/core/json.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/tour.h"
#include "game/board/level/hexa_level_data.h"

std::vector<std::string> Seeds() {
    Harness game;
    StartTour(game);
    PlayALittle(game);
    game.Quit();
    std::vector<std::string> seeds{DumpJson(game.store.entries)};

    // An unfinished board that would pour for minutes.
    bool isCrowded = false;
    for (auto& [key, record] : game.store.entries) {
        std::optional<nlohmann::json> fields = AsObject(record);
        if (!fields || !fields->contains("savedLevelProgress")) continue;
        LevelDataProgress crowded{CrowdedLevel(150, 1), TOUR_LEVEL};
        crowded.maxScore = 0;
        (*fields)["savedLevelProgress"] = crowded;
        record = DumpJson(*fields);
        isCrowded = true;
    }
    Require(isCrowded, "the tour leaves an unfinished board");
    seeds.push_back(DumpJson(game.store.entries));
    return seeds;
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
    if (state.hearts > 0) PlayALittle(game);
    game.Quit();
}
