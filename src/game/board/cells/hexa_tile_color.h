#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

/// The colours of tiles, and N for no colour. The generator's ranges count from R upwards.
enum class HexaTileColor { N = -1, R, B, G, M, C, Y, W, L };

/// The letters of colour strings, by colour.
inline constexpr std::string_view TILE_LETTERS = "RBGMCYWL";
inline constexpr int TILE_COLOR_COUNT = static_cast<int>(TILE_LETTERS.size());

/// N for a character that names no tile colour.
constexpr HexaTileColor ColorOfLetter(char letter) {
    const size_t index = TILE_LETTERS.find(letter);
    return index == std::string_view::npos ? HexaTileColor::N : static_cast<HexaTileColor>(index);
}

constexpr char LetterOf(HexaTileColor color) {
    return color == HexaTileColor::N ? 'N' : TILE_LETTERS[static_cast<size_t>(color)];
}

/// Appends a colour, unless it is N or in the list already.
inline void AddDistinct(std::vector<HexaTileColor>& colors, HexaTileColor color) {
    if (color != HexaTileColor::N && std::find(colors.begin(), colors.end(), color) == colors.end())
        colors.push_back(color);
}
