/*
 * Finds the letter for a single Morse code by searching a table; a text with several letters or
 * with spaces matches nothing.
 */
#pragma once

#include <array>
#include <string_view>

namespace Quendal::GameFramework {

/// Reads International Morse code, letters only.
class MorseTranslator {
public:
    static constexpr char DOT = '.';
    static constexpr char DASH = '-';
    static constexpr char EMPTY = '\0';

    /// The lower-case letter, or EMPTY.
    static char TranslateMorse(std::string_view code) {
        constexpr std::array<std::string_view, 26> CODES = {
            ".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",
            ".---", "-.-",  ".-..", "--",   "-.",  "---",  ".--.", "--.-", ".-.",
            "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--.."};
        // The position in the table is the letter's distance from 'a', so the codes must stay in
        // alphabetical order: "-.-." is at 2 and gives 'c'.
        for (size_t i = 0; i < CODES.size(); ++i) {
            if (CODES[i] == code) return static_cast<char>('a' + i);
        }
        return EMPTY;
    }
    static bool IsEmpty(char letter) { return letter == EMPTY; }
};

}  // namespace Quendal::GameFramework
