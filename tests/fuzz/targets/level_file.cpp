// Whatever a level file holds, the player gets a board to play on.
#include <array>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/tour.h"

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (int level = 1; level <= 100; level += 11)
        seeds.push_back(Shipped(fmt::format("Level{}.dat", level)));
    // Boards that would pour for minutes, and goals that are met at once or never.
    for (const auto& [cells, tiles] : {std::pair(150, 1), {500, 1}, {20, 500}})
        seeds.push_back(DumpJson(CrowdedLevel(cells, tiles)));
    HexaLevelData goals = CrowdedLevel(3, 0);
    for (const std::array<int, 3> goal : {std::array{0, 0, 0}, {2147483647, 0, 0}, {10, 1, 0}, {10, 0, 1}}) {
        std::tie(goals.maxScore, goals.maxWood, goals.maxIce) = std::tuple(goal[0], goal[1], goal[2]);
        seeds.push_back(DumpJson(goals));
    }
    return seeds;
}

void Fuzz(std::string_view input) {
    Harness game;
    game.data.files[fmt::format("Level{}.dat", TOUR_LEVEL)] = std::string(input);
    StartTour(game);
    PlayALittle(game);
    game.Quit();
}
