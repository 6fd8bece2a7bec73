#pragma once

#include <array>

#include "engine/scene/world.h"

/// The pieces of the puzzle: each joins a component's rules to its look and its pick volume.
namespace BoardTemplates {

ObjectTemplate Tile();
ObjectTemplate Stack();
/// Indexed by HexaBaseType.
std::array<ObjectTemplate, 5> Cells();

}  // namespace BoardTemplates
