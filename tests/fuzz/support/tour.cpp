#include "fuzz/support/tour.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "fuzz/support/fuzz_target.h"
#include "levels/play/way_in.h"

namespace {

/// Whether the page of that name shows: what only it shows, the leaderboard's choice of boards or the level
/// that unlocks them.
bool Shows(const GameState& state, std::string_view page) {
    if (page == "Shop") return state.HasControl("RestoreButton");
    if (page == "Home") return state.HasControl("Play");
    return state.HasControl("Global") ||
           std::any_of(state.labels.begin(), state.labels.end(),
                       [](const std::string& label) { return label.starts_with("Unlocks at level"); });
}

/// Drops the first offered stack on the first free cell, and answers false when there is no stack or no cell.
/// A drop that the game does not take is a finding.
bool DropAny(Harness& game, const BoardProbe::Board& board) {
    const auto stack =
        std::find_if(board.tray.begin(), board.tray.end(), [](const auto& tiles) { return !tiles.empty(); });
    const auto cell = std::find_if(board.cells.begin(), board.cells.end(),
                                   [](const auto& each) { return each.active && each.TS.empty(); });
    if (stack == board.tray.end() || cell == board.cells.end()) return false;
    game.Drop(static_cast<int>(stack - board.tray.begin()), cell->CP);
    game.Wait(1500);
    // A stack that is taken leaves the tray, which is dealt anew once it is empty, or ends the level.
    const GameState after = game.State();
    Require(after.state != "RUNNING" || (after.board && after.board->tray != board.tray),
            "a stack dropped on a free cell is taken");
    return true;
}

}  // namespace

void StartTour(Harness& game) {
    StartAt(game, TOUR_LEVEL);
}

void VisitPages(Harness& game) {
    ClearTheWay(game);
    if (game.State().state != "HOME") return;
    for (const char* page : {"Shop", "Leaderboard", "Home"}) {
        Require(game.State().HasControl(page), "home offers each of its pages");
        game.Tap(page);
        ClearTheWay(game);
        Require(Shows(game.State(), page), "each page of home opens");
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
        ClearTheWay(game);
        const GameState state = game.State();
        if (state.state != "RUNNING" || !DropAny(game, state.board.value())) break;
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
