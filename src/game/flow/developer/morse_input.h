#pragma once

#include <string>

/// Listens for the access word, keyed in Morse code on a settings screen.
class MorseInput {
public:
    /// Seconds of silence that end a letter, and that clear the word.
    static constexpr float SIGNAL_TIMER = 0.45f;
    static constexpr float RESET_TIMER = 3;

    void AddSignal(char symbol);
    /// Call it on every frame. True when the word has just been completed.
    bool Update();

private:
    std::string _morseSignal;
    std::string _resultWord;
    float _ticker = RESET_TIMER;
};
