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
    return {DumpJson(game.store.entries)};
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
