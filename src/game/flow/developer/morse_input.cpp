/*
 * Builds a word out of timed silences: AddSignal restarts the clock, and Update turns the pending
 * symbols into a letter after the short silence and drops the word after the long one.
 */
#include "game/flow/developer/morse_input.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game_master.h"
#include "game/framework/utils/morse_translator.h"

using Quendal::GameFramework::MorseTranslator;

void MorseInput::AddSignal(char symbol) {
    _morseSignal += symbol;
    _ticker = 0;
}

bool MorseInput::Update() {
    const DeveloperMode& mode = GameMaster::Instance()->Developer();
    if (mode.IsCheatActive() || _ticker >= RESET_TIMER) return false;
    _ticker += Time::Delta();
    if (_ticker >= SIGNAL_TIMER && !_morseSignal.empty()) {
        // The exchange empties the signal, so a letter is translated once and the word is compared
        // just when it has grown.
        _resultWord += MorseTranslator::TranslateMorse(std::exchange(_morseSignal, {}));
        return mode.IsCheatPass(_resultWord);
    }
    if (_ticker >= RESET_TIMER) {
        _resultWord.clear();
        Log::Debug("[Cheat]====Reset cheat");
    }
    return false;
}
