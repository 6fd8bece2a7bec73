#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/play/forecast.h"

/// The stack of a tray slot onto a cell of the board.
struct Move {
    int slot = 0;
    int cell = 0;
};

/// The automatic player. It sees the board and the tray, imagines each single drop, and takes the one that
/// leaves the best board. It uses no booster, ad or revive. Nothing when there is no drop to make.
std::optional<Move> ChooseMove(const Forecast& board, const std::vector<std::string>& tray);
