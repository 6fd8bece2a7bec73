#pragma once

#include "hosts/headless/harness.h"

/// A stroke of the pointer, in pixels from the top left. A tap ends where it begins.
struct Stroke {
    Vec2 from{0}, to{0};
};

/// The drop that the level tool's player would make, if there is one.
std::optional<Stroke> BestDrop(const BoardProbe::Board& board);

/// Taps the topmost control of that name, unless it is absent or covered, and answers whether it did.
bool TryTap(Harness& game, std::string_view name);
