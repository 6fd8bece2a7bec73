// Whatever the device's storage holds, the game starts and can be played. The input is an object of the
// records by key.
#include "engine/core/json.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/tour.h"

std::vector<std::string> Seeds() {
    Harness game;
    StartTour(game);
    PlayALittle(game);
    game.Quit();
    // The player's record with far more boosters than there are kinds.
    nlohmann::json swollen = nlohmann::json::object();
    for (const auto& [key, text] : game.store.entries) {
        nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
        if (value.is_object() && value.contains("boosterDatas"))
            value["boosterDatas"] = nlohmann::json(75'000, nlohmann::json::object());
        swollen[key] = value.is_discarded() ? nlohmann::json(text) : value;
    }
    return {DumpJson(game.store.entries), DumpJson(swollen)};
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
