#pragma once

namespace Cellvane {

/// The kinds of booster. The value indexes the booster table and the player's list of held boosters.
enum class BoosterType { NONE = -1, HAMMER = 0, SWAP = 1, REFRESH = 2, Count = 3 };

}  // namespace Cellvane
