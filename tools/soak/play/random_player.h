#pragma once

#include <string>
#include <vector>

#include "engine/core/weak.h"
#include "hosts/headless/harness.h"
#include "soak/play/dice.h"
#include "soak/play/hand.h"

/// Taps, drags, types and goes back on whatever is on the screen, and waits for nothing to finish. Chance
/// gives the player a mood, which changes now and then.
class RandomPlayer {
public:
    /// `midStroke` runs while the finger is down. It may pause or restart the game.
    RandomPlayer(Harness& game, Dice& dice, Action midStroke);

    /// Does one thing on the screen `seen`, lets some time pass, and says what it did.
    std::string Act(const GameState& seen);

private:
    struct Mood {
        // Percentages.
        int skill = 0;
        int straying = 0;
        /// The most frames between two actions.
        int patience = 0;
        /// The controls that the player is after, the most wanted first.
        std::vector<std::string> wishes;
    };

    Mood DrawMood();
    std::string Choose(const GameState& seen);
    std::string Play(const BoardProbe::Board& board);
    std::string UseControl(const GameState& seen);
    std::string TapAnyControl(const GameState& seen);
    std::string Stray();
    std::string Make(const Stroke& stroke, std::string_view what);
    Vec2 Anywhere();

    Harness& _game;
    Dice& _dice;
    Action _midStroke;
    Mood _mood;
};
