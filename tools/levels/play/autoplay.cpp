/*
 * Opens a level in the game and plays it one drop at a time. PlayOneDrop reads the state, has
 * ChooseMove pick from the forecast that See builds, performs the drop and waits for the board to
 * settle.
 */
#include "levels/play/autoplay.h"

#include "levels/edit/text_file.h"
#include "levels/play/player.h"
#include "levels/play/way_in.h"

namespace {

Forecast::Counts ToCounts(const std::array<int, 3>& counts) {
    return {counts[0], counts[1], counts[2]};
}

}  // namespace

void OpenLevel(Harness& game, int level) {
    StartAt(game, level);
    EnterLevel(game);
}

void OpenLevel(Harness& game, int level, const LevelFolder& folder) {
    const std::filesystem::path file = folder.FileOf(level);
    // The text must be in place before the game starts below. Its key is the bare file name, such
    // as "Level24.dat".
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
    // Looks before Settle, while the drop's direct effect can still be told. It counts as refused
    // only if the cell is still empty and the tray unchanged.
    const auto dropped = BoardProbe::Look();
    if (dropped && dropped->cells[move->cell].TS.empty() && dropped->tray == state.board->tray)
        throw DriveError("a drop on an empty cell was refused");
    game.Settle();
    return true;
}

bool HasPassed(const Harness& game, int level) {
    // Level 24 is passed once the game stands at 25 or beyond.
    return game.State().level > level;
}
