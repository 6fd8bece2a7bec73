#include "soak/play/hand.h"

#include "levels/play/player.h"

std::optional<Stroke> BestDrop(const BoardProbe::Board& board) {
    const auto counts = [](const std::array<int, 3>& of) { return Forecast::Counts{of[0], of[1], of[2]}; };
    const Forecast forecast({board.cells.begin(), board.cells.end()}, counts(board.score),
                            counts(board.goal));
    const std::optional<Move> move = ChooseMove(forecast, board.tray);
    if (!move) return std::nullopt;
    return Stroke{board.trayAt[move->slot], board.cells[move->cell].at};
}

bool TryTap(Harness& game, std::string_view name) {
    try {
        CanvasProbe::Reach(name);
    } catch (const DriveError&) {
        return false;
    }
    game.Tap(name);
    return true;
}
