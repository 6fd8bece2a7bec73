/*
 * Keeps the winning seeds in a text file inside the checkout, as pairs of numbers that are read
 * into a map and written back from it.
 */
#include "levels/report/winning_seeds.h"

#include <sstream>

#include <fmt/core.h>

#include "levels/edit/text_file.h"

namespace {

/// A level and its seed on each line.
constexpr const char* SEEDS_FILE = "tests/tools/levels/winning_seeds.txt";

}  // namespace

WinningSeeds ReadWinningSeeds(const std::filesystem::path& checkout) {
    WinningSeeds seeds;
    std::istringstream lines(ReadText(checkout / SEEDS_FILE));
    // Reading stops at the first thing that is not a number, and a level listed twice keeps its
    // later seed.
    for (int level, seed; lines >> level >> seed;) seeds[level] = seed;
    return seeds;
}

void WriteWinningSeeds(const std::filesystem::path& checkout, const WinningSeeds& seeds) {
    std::string text;
    // The map's order sorts the lines by level.
    for (const auto& [level, seed] : seeds) text += fmt::format("{} {}\n", level, seed);
    WriteText(checkout / SEEDS_FILE, text);
}
