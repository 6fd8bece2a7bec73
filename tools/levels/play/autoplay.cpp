#include "levels/play/autoplay.h"

#include <fmt/core.h>

#include "levels/edit/text_file.h"
#include "levels/play/player.h"

namespace {

/// More than the popups that can greet a player.
constexpr int MOST_POPUPS = 5;

Forecast::Counts ToCounts(const std::array<int, 3>& counts) {
    return {counts[0], counts[1], counts[2]};
}

void Click(Harness& game, std::string_view control) {
    game.Tap(control);
    game.Settle();
}

/// An offer is closed. A new booster can only be claimed, and stays unused.
void DismissPopups(Harness& game) {
    for (int i = 0; i < MOST_POPUPS && !game.State().popups.empty(); ++i)
        Click(game, game.State().HasControl("Close") ? "Close" : "Claim");
}

}  // namespace

void OpenLevel(Harness& game, int level) {
    game.profile = fmt::format(R"({{"isOldUser": true, "currentLevel": {}}})", level - 1);
    game.Start();
    game.Settle();
    DismissPopups(game);
    if (game.State().state == "HOME") Click(game, "Play");
    DismissPopups(game);
    if (!BoardProbe::Look()) throw DriveError("level {} does not start", level);
}

void OpenLevel(Harness& game, int level, const LevelFolder& folder) {
    const std::filesystem::path file = folder.FileOf(level);
    game.data.files[file.filename().string()] = ReadText(file);
    OpenLevel(game, level);
}

Forecast See(const BoardProbe::Board& board) {
    return {{board.cells.begin(), board.cells.end()}, ToCounts(board.score), ToCounts(board.goal)};
}

bool PlayOneDrop(Harness& game) {
    const GameState state = game.State();
    if (state.state != "RUNNING" || !state.board) return false;
    const std::optional<Move> move = ChooseMove(See(*state.board), state.board->tray);
    if (!move) throw DriveError("the level goes on, with no drop to make");
    game.Drop(move->slot, state.board->cells[move->cell].CP);
    const auto dropped = BoardProbe::Look();
    if (dropped && dropped->cells[move->cell].TS.empty() && dropped->tray == state.board->tray)
        throw DriveError("a drop on an empty cell was refused");
    game.Settle();
    return true;
}

bool HasPassed(const Harness& game, int level) {
    return game.State().level > level;
}
