/*
 * Picks one action a turn by weighted chance and carries it out through the harness. Act() asks
 * Choose(), which gives the turn to the board, to a control or to a stray gesture, with odds that
 * depend on the current mood. Strokes at chosen points go through Make(), which runs _midStroke
 * before the finger lifts. The rolls come from the shared _dice, so adding or reordering one
 * changes what a seed plays from there on.
 */
#include "soak/play/random_player.h"

#include <array>
#include <utility>

namespace {

constexpr int ACTIONS_PER_MOOD = 300;
constexpr int AD_MILLISECONDS = 6000;
/// What leads on, so that a player does not spend all their time in the menus.
constexpr std::array WAYS_ON{"Confirm", "Claim", "Play", "Home", "Close"};
/// Few account names, so that a player meets an account again.
constexpr std::array TEXTS{"ann", "bob", "ann", "bob", " ", "<b>Zoë</b>", "a/b.#$[]", "\xF0\x9F\x99\x82"};

}  // namespace

// DrawMood() already rolls _dice, so _dice must stay declared before _mood in the class.
RandomPlayer::RandomPlayer(Harness& game, Dice& dice, Action midStroke)
    : _game(game), _dice(dice), _midStroke(std::move(midStroke)), _mood(DrawMood()) {}

RandomPlayer::Mood RandomPlayer::DrawMood() {
    const std::vector<std::vector<std::string>> wishes{
        {},
        {"Facebook", "SaveProgress", "Settings", "Quit"},
        {"Leaderboard", "Quit"},
        {"Shop", "AddCoins"},
        {"ReviveAd", "RefillAd", "ClaimDouble"},
        {"Revive", "Refill"},
        {"Retry", "Pause"},
        {"Hammer"},
        {"Swap"},
    };
    // Braces evaluate from left to right, which fixes the order of the rolls.
    return {_dice.Pick(std::array{0, 80, 100}), _dice.Pick(std::array{4, 15, 40}),
            _dice.Pick(std::array{12, 60, 150, 240}), _dice.Pick(wishes)};
}

std::string RandomPlayer::Act(const GameState& seen) {
    // One chance in 300 each turn, so a mood has no fixed length.
    if (_dice.Range(0, ACTIONS_PER_MOOD) == 0) _mood = DrawMood();
    std::string action = Choose(seen);
    // In a fifth of the turns no frame passes, and the next action meets a game that has not yet
    // reacted.
    _game.Frames(_dice.Percent(20) ? 0 : _dice.Range(0, _mood.patience));
    return action;
}

std::string RandomPlayer::Choose(const GameState& seen) {
    const bool isPlaying = seen.state == "RUNNING" && seen.board && seen.popups.empty() && !seen.overlay;
    // With a straying of 15, some 85 of 100 turns on an open board play it; the others go on
    // below.
    if (isPlaying && !_dice.Percent(_mood.straying)) return Play(*seen.board);
    if (seen.overlay == "signin" && _dice.Percent(50)) {
        _game.Type(_dice.Pick(TEXTS));
        // If the button is out of reach the text stays typed, and the turn goes on to another
        // action.
        if (TryTap(_game, "Confirm")) return "sign in";
    }
    if (seen.overlay == "ad" && _dice.Percent(30)) {
        _game.Wait(AD_MILLISECONDS);
        if (TryTap(_game, "Confirm")) return "watch the ad";
    }
    // An empty list must end in Stray(), as TapAnyControl() needs at least one control.
    return seen.controls.empty() || _dice.Percent(25) ? Stray() : UseControl(seen);
}

std::string RandomPlayer::Play(const BoardProbe::Board& board) {
    const Vec2 cell = _dice.Pick(board.cells).at;
    // These aim the swap and the hammer when they are armed, and otherwise turn the field or open a cell.
    if (_dice.Percent(8)) return Make({cell, _dice.Pick(board.cells).at}, "drag a cell");
    if (_dice.Percent(6)) return Make({cell, cell}, "tap a cell");
    const std::optional<Stroke> best = _dice.Percent(_mood.skill) ? BestDrop(board) : std::nullopt;
    // The argument of value_or() is built even when there is a best drop, so the tray is rolled
    // for either way.
    return Make(best.value_or(Stroke{_dice.Pick(board.trayAt), cell}), "drop");
}

std::string RandomPlayer::UseControl(const GameState& seen) {
    for (const std::string& name : _mood.wishes) {
        // At 60 percent each, a less wanted control gets its turn too. TryTap() asks the live
        // screen, which may differ from `seen`.
        if (seen.HasControl(name) && _dice.Percent(60) && TryTap(_game, name)) return "tap " + name;
    }
    // A straying of 15 skips the ways on in 55 of 100 turns.
    if (!_dice.Percent(_mood.straying + 40)) {
        for (const char* name : WAYS_ON) {
            if (seen.HasControl(name) && TryTap(_game, name)) return fmt::format("tap {}", name);
        }
    }
    std::string taps = TapAnyControl(seen);
    // More taps, before the screen has had time to answer the first.
    while (_dice.Percent(30)) {
        _game.Frames(_dice.Range(0, 20));
        // `seen` is not read again, so this aims at where the controls were before the first tap.
        taps += ", " + TapAnyControl(seen);
    }
    return taps;
}

std::string RandomPlayer::TapAnyControl(const GameState& seen) {
    // The controls in front come last, and are the likeliest to be within reach.
    const int count = static_cast<int>(seen.controls.size());
    // The inner roll sets the lower bound of the outer one. Of two controls the last is hit 3
    // times in 4: always when the bound is 1, half the time when it is 0.
    const CanvasProbe::Control& control = seen.controls[_dice.Range(_dice.Range(0, count), count)];
    return Make({control.rect.Center(), control.rect.Center()}, fmt::format("tap {}", control.name));
}

std::string RandomPlayer::Stray() {
    const Vec2 from = Anywhere();
    switch (_dice.Range(0, 7)) {
        case 0:
        case 1: return Make({from, from}, "tap anywhere");
        case 2:
        case 3: return Make({from, Anywhere()}, "drag anywhere");
        case 4: _game.Type(_dice.Pick(TEXTS)); return "type";
        default: _game.Back(); return "back";
    }
}

std::string RandomPlayer::Make(const Stroke& stroke, std::string_view what) {
    _game.Press(stroke.from);
    // A tap makes no move. A drag makes 1 to 5, the last exactly at `to`; with 4 steps it stops at
    // each quarter of the way.
    const int steps = stroke.from == stroke.to ? 0 : _dice.Range(1, 6);
    for (int step = 1; step <= steps; ++step)
        _game.Move(glm::mix(stroke.from, stroke.to, static_cast<float>(step) / static_cast<float>(steps)));
    if (_dice.Percent(5)) _game.Frames(_dice.Range(0, 120));
    if (_dice.Percent(1)) _game.Back();
    // This may restart the game, so the release can reach a run that never saw the press.
    _midStroke();
    _game.Release();
    return fmt::format("{} ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", what, stroke.from.x, stroke.from.y,
                       stroke.to.x, stroke.to.y);
}

Vec2 RandomPlayer::Anywhere() {
    return Vec2Int{_dice.Range(0, _game.screenSize.x), _dice.Range(0, _game.screenSize.y)};
}
