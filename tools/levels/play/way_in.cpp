/*
 * Brings the game from its start into a running level by tapping buttons by name. ClearTheWay
 * repeats settle, look and tap until nothing covers the screen, and EnterLevel calls it on both
 * sides of the tap on Play.
 */
#include "levels/play/way_in.h"

#include <string_view>

#include <fmt/format.h>
namespace {

// Turns a failed tap into false, so that several names can be tried in turn.
bool TryTap(Harness& game, std::string_view name) try {
    game.Tap(name);
    return true;
} catch (const DriveError&) {
    return false;
}

bool TapOnwards(Harness& game, const GameState& state) {
    // An ad has no way out but its end, and nothing else on an overlay is to be agreed to.
    if (state.overlay) return TryTap(game, state.overlay == "ad" ? "Confirm" : "Cancel");
    return TryTap(game, "Claim") || TryTap(game, "Retry") || TryTap(game, "Close");
}

}  // namespace

void StartAt(Harness& game, int level) {
    // The profile counts levels from 0, so level 1 is stored as 0. It must be set before Start.
    // The doubled braces are fmt's escape for single ones.
    game.profile = fmt::format(R"({{"isOldUser": true, "currentLevel": {}}})", level - 1);
    game.Start();
}

void ClearTheWay(Harness& game) {
    constexpr int MOST_TAPS = 20;
    for (int taps = 0;; ++taps) {
        game.Settle();
        const GameState state = game.State();
        const bool isClear = !state.overlay && state.popups.empty();
        if (isClear && (state.state == "HOME" || state.state == "RUNNING")) return;
        // The limit ends a loop of popups that keep coming back.
        if (taps == MOST_TAPS || !TapOnwards(game, state))
            throw DriveError("there is no way on from {} [{}]", state.state, fmt::join(state.popups, ", "));
    }
}

void EnterLevel(Harness& game) {
    ClearTheWay(game);
    if (game.State().state == "RUNNING") return;
    game.Tap("Play");
    ClearTheWay(game);
    if (game.State().state != "RUNNING") throw DriveError("the level does not start");
}
