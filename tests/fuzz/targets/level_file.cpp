// Whatever a level file holds, the player gets a board to play on.
#include <fmt/format.h>

#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/tour.h"

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (int level = 1; level <= 100; level += 11)
        seeds.push_back(Shipped(fmt::format("Level{}.dat", level)));
    return seeds;
}

void Fuzz(std::string_view input) {
    Harness game;
    game.data.files[fmt::format("Level{}.dat", TOUR_LEVEL)] = std::string(input);
    StartTour(game);
    PlayALittle(game);
    game.Quit();
}
