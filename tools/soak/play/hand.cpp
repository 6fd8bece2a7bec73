/*
 * BestDrop() turns a chosen move into pixels, and TryTap() turns an unreachable control into a
 * plain false.
 */
#include "soak/play/hand.h"

#include "levels/play/autoplay.h"
#include "levels/play/player.h"

std::optional<Stroke> BestDrop(const BoardProbe::Board& board) {
    const std::optional<Move> move = ChooseMove(See(board), board.tray);
    if (!move) return std::nullopt;
    return Stroke{board.trayAt[move->slot], board.cells[move->cell].at};
}

bool TryTap(Harness& game, std::string_view name) {
    try {
        // Only this stands in the try: an error from the tap itself still reaches the caller.
        CanvasProbe::Reach(name);
    } catch (const DriveError&) {
        return false;
    }
    game.Tap(name);
    return true;
}
