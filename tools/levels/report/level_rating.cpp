/*
 * Turns played attempts into one rating per level and checks these against fixed targets.
 * RateLevels groups the attempts by level and works out win rate and median drops; FindMisses then
 * walks the ratings in order, comparing each with its limits and with the level before it. Both
 * lean on LevelRating::Difficulty, which is derived from the win rate and not stored.
 */
#include "levels/report/level_rating.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/core.h>

namespace {

/// The lowest win rate of each difficulty but the last.
constexpr std::array DIFFICULTY_FLOORS{85, 60, 45};

/// These teach the game and are not looped.
constexpr int OPENING_LEVELS = 5;
constexpr int LEAST_OPENING_RATE = 95;
constexpr int LEAST_RATE = 25;
constexpr int FEWEST_DROPS = 15;
constexpr int MOST_DROPS = 90;

}  // namespace

// The number of floors above the win rate is the difficulty's enum value, so the enum must run
// from easy at 0 to hell at 3. A rate of 70 is under 85 alone and gives 1, normal; exactly 60 is
// still normal, and 40 gives 3.
LevelDifficulty LevelRating::Difficulty() const {
    return static_cast<LevelDifficulty>(
        std::ranges::count_if(DIFFICULTY_FLOORS, [&](int floor) { return winRate < floor; }));
}

std::vector<LevelRating> RateLevels(const std::vector<Attempt>& attempts) {
    struct Tally {
        size_t played = 0;
        std::vector<int> dropsToWin;
    };
    // The map's order by key puts the ratings in the order of the levels.
    std::map<int, Tally> tallies;
    for (const Attempt& attempt : attempts) {
        Tally& tally = tallies[attempt.level];
        ++tally.played;
        if (attempt.won) tally.dropsToWin.push_back(attempt.drops);
    }

    std::vector<LevelRating> ratings;
    for (auto& [level, tally] : tallies) {
        std::vector<int>& drops = tally.dropsToWin;
        std::ranges::sort(drops);
        // A tally exists only once an attempt was counted, so played is not 0. Division drops the
        // fraction: 2 wins of 3 give 66. With an even number of wins the upper middle is taken:
        // 10, 20, 30, 40 give 30.
        ratings.push_back({level, static_cast<int>(100 * drops.size() / tally.played),
                           drops.empty() ? 0 : drops[drops.size() / 2]});
    }
    return ratings;
}

std::vector<std::string> FindMisses(const std::vector<LevelRating>& ratings) {
    std::vector<std::string> misses;
    const LevelRating* previous = nullptr;
    for (const LevelRating& rating : ratings) {
        const auto miss = [&](const std::string& what) {
            misses.push_back(fmt::format("Level {} {}", rating.level, what));
        };
        const bool isOpening = rating.level <= OPENING_LEVELS;
        const int leastRate = isOpening ? LEAST_OPENING_RATE : LEAST_RATE;
        if (rating.winRate < leastRate) miss(fmt::format("is won less than {}% of the time", leastRate));
        // A level without a win has a median of 0 and is reported here as well.
        if (!isOpening && (rating.medianDrops < FEWEST_DROPS || rating.medianDrops > MOST_DROPS))
            miss(fmt::format("is not won in {} to {} drops", FEWEST_DROPS, MOST_DROPS));
        // A gap in the level numbers breaks the comparison, since the rating before is then not
        // that of the level played before.
        if (previous && previous->level + 1 == rating.level &&
            previous->Difficulty() >= LevelDifficulty::HARD && rating.Difficulty() != LevelDifficulty::EASY)
            miss("follows a hard level and is not easy");
        previous = &rating;
    }
    return misses;
}

std::string_view NameOf(LevelDifficulty difficulty) {
    constexpr std::array<std::string_view, 4> NAMES{"easy", "normal", "hard", "hell"};
    return NAMES.at(static_cast<size_t>(difficulty));
}
