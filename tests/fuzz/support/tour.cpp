#include "fuzz/support/tour.h"

#include <algorithm>

#include "engine/core/json.h"
#include "fuzz/support/fuzz_target.h"
#include "levels/play/way_in.h"

namespace {

/// False when there is none to make, or the interface lies over its stack.
bool TryAnyDrop(Harness& game, const BoardProbe::Board& board) try {
    const auto stack =
        std::find_if(board.tray.begin(), board.tray.end(), [](const auto& tiles) { return !tiles.empty(); });
    const auto cell = std::find_if(board.cells.begin(), board.cells.end(),
                                   [](const auto& each) { return each.active && each.TS.empty(); });
    if (stack == board.tray.end() || cell == board.cells.end()) return false;
    game.Drop(static_cast<int>(stack - board.tray.begin()), cell->CP);
    return true;
} catch (const DriveError&) {
    return false;
}

}  // namespace

void StartTour(Harness& game) {
    StartAt(game, TOUR_LEVEL);
}

void VisitPages(Harness& game) {
    ClearTheWay(game);
    for (const char* page : {"Shop", "Leaderboard", "Home"}) {
        if (!game.State().HasControl(page)) continue;
        game.Tap(page);
        ClearTheWay(game);
        game.Paint();
    }
}

void PlayALittle(Harness& game) {
    constexpr int DROPS = 4;
    EnterLevel(game);
    const BoardProbe::Board board = game.State().board.value();
    Require(!board.cells.empty(), "a level has cells");
    Require(board.tray != std::vector<std::string>(board.tray.size()), "a level offers a stack");
    for (int drop = 0; drop < DROPS; ++drop) {
        const GameState state = game.State();
        if (state.state != "RUNNING" || !TryAnyDrop(game, state.board.value())) break;
        game.Wait(1500);
        game.Paint();
    }
}

HexaLevelData CrowdedLevel(int cells, int tiles) {
    constexpr int ROW = 10;
    HexaLevelData level{.maxScore = 100};
    for (int cell = 0; cell <= cells; ++cell)
        level.mapData.push_back({{cell % ROW, cell / ROW}, cell < cells ? std::string(tiles, 'R') : ""});
    return level;
}

std::string Shipped(std::string_view name) {
    return DirectoryDataFolder({ShippedData()}).Read(name).value();
}

std::optional<nlohmann::json> AsObject(std::string_view text) try {
    nlohmann::json value = ParseJson(text);
    if (!value.is_object()) return std::nullopt;
    return {std::move(value)};
} catch (const std::exception&) {
    return std::nullopt;
}
