/*
 * Chooses a move by trying every filled tray slot on every empty cell and scoring the board that
 * each drop leads to. ChooseMove lets a copied Forecast play out the drop, and Worth adds up
 * CellWorth over the cells, plus a bonus for a won board. It looks one drop ahead and does not
 * weigh what the rest of the tray could do afterwards.
 */
#include "levels/play/player.h"

#include <algorithm>

namespace {

// What the player thinks each thing on a board is worth.
constexpr int WIN = 100'000;
constexpr int EMPTY_CELL = 100;
constexpr int RUN = -60;
constexpr int SMOTHERED_STACK = -25;
constexpr int LOCK_HIT = -70;
constexpr int STACK_BESIDE_GOAL_LOCK = 12;

bool IsGoalLock(const Forecast& board, int cell) {
    const HexaBaseType kind = board.Cells()[cell].TP;
    return (kind == HexaBaseType::WOOD && board.Score().wood < board.Goal().wood) ||
           (kind == HexaBaseType::ICE && board.Score().ice < board.Goal().ice);
}

// Counts changes of letter, so "AABA" has three runs.
int CountRuns(const std::string& stack) {
    int runs = 0;
    for (size_t i = 0; i < stack.size(); ++i) runs += i == 0 || stack[i] != stack[i - 1];
    return runs;
}

int CellWorth(const Forecast& board, int cell) {
    const HexaBaseData& data = board.Cells()[cell];
    if (board.IsEmpty(cell)) return EMPTY_CELL;
    int worth = RUN * CountRuns(data.TS);
    // A closed cell costs more the more hits it still needs: a goal lock with C at 2 and no tiles
    // is worth -140. Once its goal is met, only the runs in it count.
    if (!board.IsOpen(cell)) return worth + (IsGoalLock(board, cell) ? LOCK_HIT * data.C : 0);

    const std::vector<int>& around = board.Neighbours(cell);
    if (std::ranges::none_of(around, [&](int other) { return board.IsEmpty(other); }))
        worth += SMOTHERED_STACK;
    if (std::ranges::any_of(around, [&](int other) { return IsGoalLock(board, other); }))
        worth += STACK_BESIDE_GOAL_LOCK + board.TopRun(cell);
    return worth;
}

int Worth(const Forecast& board) {
    int worth = board.IsWon() ? WIN : 0;
    for (int cell = 0; cell < board.Size(); ++cell) worth += CellWorth(board, cell);
    return worth;
}

}  // namespace

std::optional<Move> ChooseMove(const Forecast& board, const std::vector<std::string>& tray) {
    std::optional<Move> best;
    int bestWorth = 0;
    Forecast after = board;
    for (int slot = 0; slot < std::ssize(tray); ++slot) {
        for (int cell = 0; cell < board.Size(); ++cell) {
            if (tray[slot].empty() || !board.IsEmpty(cell)) continue;
            // Assigning to one object again and again lets it reuse its storage, and it restores
            // the board that the last drop changed.
            after = board;
            after.Drop(cell, tray[slot]);
            // The whole tray must be played, so a stack is not the worse for the runs that it brings.
            const int worth = Worth(after) - RUN * CountRuns(tray[slot]);
            // The first move is taken whatever its worth, as that can be below zero. On equal
            // worth the earlier slot and cell stay.
            if (best && worth <= bestWorth) continue;
            best = Move{slot, cell};
            bestWorth = worth;
        }
    }
    return best;
}
