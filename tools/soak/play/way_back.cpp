/*
 * Each step reads the state afresh, tries a drop if nothing covers the board, and failing that
 * taps a button or goes back. Only a drop that the game confirms ends the loop well; running out
 * of steps throws.
 */
#include "soak/play/way_back.h"

#include <algorithm>
#include <array>

#include "game/board/input/hexa_tile_move_controller.h"
#include "soak/play/hand.h"

namespace {

// With 1100 ms after each, 60 steps wait 66 seconds in all, besides the time skipped for hearts.
constexpr int MOST_STEPS = 60;
constexpr int STEP_MILLISECONDS = 1100;
constexpr double HEART_WAIT_SECONDS = 60 * 60;

/// In the order of preference.
constexpr std::array WAYS_ON{"Claim", "Resume", "Play", "Home", "Cancel", "Close"};

bool Shows(const GameState& state, std::string_view popup) {
    return std::ranges::find(state.popups, popup) != state.popups.end();
}

bool TryDrop(Harness& game, const BoardProbe::Board& board) {
    const std::optional<Stroke> drop = BestDrop(board);
    if (!drop) return false;
    bool isTaken = false;
    // Must be subscribed before the stroke: the flag is read right after Release(), and a stroke
    // without the event counts as no drop.
    const Subscription drops =
        HexaTileMoveController::onDropStack().Subscribe([&](HexaStack*) { isTaken = true; });
    game.Press(drop->from);
    game.Move(drop->to);
    game.Release();
    return isTaken;
}

}  // namespace

void GetBackIntoALevel(Harness& game) {
    for (int step = 0; step < MOST_STEPS; ++step) {
        const GameState state = game.State();
        if (state.board && state.popups.empty() && !state.overlay && TryDrop(game, *state.board)) return;
        if (state.hearts == 0) {
            game.Pause();
            game.Skip(HEART_WAIT_SECONDS);
            game.Resume();
        }
        // The first tap that succeeds ends the search, so a step never taps two buttons.
        const bool hasTapped = (Shows(state, "OutOfSlot") && TryTap(game, "Retry")) ||
                               std::ranges::any_of(WAYS_ON, [&](auto name) { return TryTap(game, name); });
        if (!hasTapped && (state.overlay || !state.popups.empty())) game.Back();
        game.Wait(STEP_MILLISECONDS);
    }
    throw DriveError("the player finds no way back into a level");
}
