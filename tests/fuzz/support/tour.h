#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/board/level/hexa_level_data.h"
#include "hosts/headless/harness.h"

/// The level of the player that the fuzzers start the game for: one with boosters, ads and offers.
inline constexpr int TOUR_LEVEL = 30;

/// Starts the game for that player.
void StartTour(Harness& game);

/// From home, looks at the shop and the leaderboard and comes back. Each page must be there and open. Does
/// nothing in a level.
void VisitPages(Harness& game);

/// Enters the level, which must be playable, and makes a few drops, each of which the game must take.
void PlayALittle(Harness& game);

/// `cells` touching cells in rows of ten, each with `tiles` red tiles, then an empty one.
HexaLevelData CrowdedLevel(int cells, int tiles);

/// A shipped data file.
std::string Shipped(std::string_view name);

/// Nothing for any other text.
std::optional<nlohmann::json> AsObject(std::string_view text);
