#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "hosts/headless/board_probe.h"
#include "hosts/headless/canvas_probe.h"

/// The game as it is at one moment, seen from outside.
struct GameState : CanvasProbe::Sight {
    /// Of the current run.
    static GameState Read();

    bool HasControl(std::string_view name) const;

    /// The name of the Game::State.
    std::string state;
    /// As displayed.
    int level = 0;
    int coins = 0;
    int hearts = 0;
    /// Hammer, swap, refresh.
    std::array<int, 3> boosters{};
    /// "ad", "purchase", "signin" or "review" while a local service covers the game.
    std::optional<std::string> overlay;
    /// Absent outside a level.
    std::optional<BoardProbe::Board> board;
};

void to_json(nlohmann::json& out, const GameState& state);
