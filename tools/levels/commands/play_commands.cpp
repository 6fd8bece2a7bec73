/*
 * Plays levels and turns the outcomes into reports, stored difficulties, winning seeds and
 * pictures. Report and Rate both go through Measure, which plays a batch of attempts, and
 * PrintReport, whose result is false when a target is missed. Record plays in rounds until each
 * level is won or the rounds run out, and Play follows a single game drop by drop.
 */
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "levels/commands/commands.h"
#include "levels/edit/level_drawing.h"
#include "levels/edit/text_file.h"
#include "levels/play/autoplay.h"
#include "levels/report/contact_sheet.h"
#include "levels/report/curve_picture.h"
#include "levels/report/level_rating.h"
#include "levels/report/winning_seeds.h"

namespace {

std::vector<LevelRating> Measure(const Arguments& arguments) {
    std::vector<Attempt> attempts;
    for (const int level : arguments.Levels()) {
        // Seeds run upwards from the first, the same ones for each level: --seed 5 --seeds 3 plays
        // seeds 5, 6 and 7.
        for (int i = 0; i < arguments.seeds; ++i) attempts.push_back({level, arguments.seed + i});
    }
    return RateLevels(PlayAttempts(arguments.folder, attempts, arguments.jobs));
}

bool PrintReport(const std::vector<LevelRating>& ratings) {
    fmt::print("level  win rate  median drops  difficulty\n");
    for (const LevelRating& rating : ratings) {
        fmt::print("{:>5}  {:>7}%  {:>12}  {}\n", rating.level, rating.winRate, rating.medianDrops,
                   NameOf(rating.Difficulty()));
    }
    const std::vector<std::string> misses = FindMisses(ratings);
    for (const std::string& miss : misses) fmt::print("{}\n", miss);
    return misses.empty();
}

}  // namespace

bool Play(const Arguments& arguments) {
    Harness game;
    game.seed = arguments.seed;
    OpenLevel(game, arguments.Level(), arguments.folder);
    int drops = 0;
    // The board is printed before each drop. `++drops` is evaluated only after a drop was made and
    // is then at least 1, so it counts without ever ending the loop.
    do {
        const auto board = game.State().board;
        // In a do-while loop `continue` goes to the condition, where PlayOneDrop returns false if
        // there is still no board.
        if (!board) continue;
        const Forecast seen = See(*board);
        const auto [tiles, wood, ice] = seen.Goal();
        fmt::print("{}score {}\ntray {}\n\n", Draw({seen.Cells(), tiles, wood, ice}),
                   fmt::join(board->score, " "), fmt::join(board->tray, " / "));
    } while (PlayOneDrop(game) && ++drops);
    fmt::print("{} after {} drops\n", HasPassed(game, arguments.Level()) ? "Won" : "Lost", drops);
    return true;
}

bool Report(const Arguments& arguments) {
    return PrintReport(Measure(arguments));
}

bool Rate(const Arguments& arguments) {
    // Naming no levels meets this, since Levels then returns as many as the folder counts.
    if (std::ssize(arguments.Levels()) != arguments.folder.Count())
        throw std::invalid_argument("the curve needs all the levels");
    const std::vector<LevelRating> ratings = Measure(arguments);
    // By now the attempts have all been played, so rewriting the files cannot affect the ratings.
    // Each level is read again, and only its difficulty changes.
    for (const LevelRating& rating : ratings) {
        HexaLevelData level = arguments.folder.Read(rating.level);
        level.difficulty = rating.Difficulty();
        arguments.folder.Write(rating.level, level);
    }
    WriteText(arguments.checkout / "docs/level_curve.svg", DrawCurve(ratings, arguments.seeds));
    return PrintReport(ratings);
}

bool Record(const Arguments& arguments) {
    WinningSeeds seeds = ReadWinningSeeds(arguments.checkout);
    std::vector<Attempt> open;
    // A level starts from its recorded seed if it has one, so a seed that still wins is confirmed
    // in the first round and stays.
    for (const int level : arguments.Levels())
        open.push_back({level, seeds.contains(level) ? seeds[level] : arguments.seed});

    for (int round = 0; round < arguments.seeds && !open.empty(); ++round) {
        // The exchange hands over the open attempts and leaves the list empty, ready to collect
        // the losers for the next round. A level whose recorded seed 12 loses tries 13, then 14,
        // up to `arguments.seeds` attempts in all.
        for (const Attempt& attempt :
             PlayAttempts(arguments.folder, std::exchange(open, {}), arguments.jobs)) {
            if (attempt.won) {
                seeds[attempt.level] = attempt.seed;
            } else {
                open.push_back({attempt.level, attempt.seed + 1});
            }
        }
    }
    // Entries change only on a win, so a level that was not won keeps the seed recorded before, if
    // any.
    WriteWinningSeeds(arguments.checkout, seeds);
    for (const Attempt& attempt : open) fmt::print("Level {} was not won\n", attempt.level);
    return open.empty();
}

bool Sheet(const Arguments& arguments) {
    // Asked for first, so that a missing --file is reported before any drawing is done.
    const std::filesystem::path& file = arguments.File();
    DrawContactSheet(arguments.folder, arguments.Levels(), arguments.screenSize).SavePng(file);
    return true;
}
