#pragma once

#include <string>

#include "engine/ui/widgets/button.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/spot.h"

class CoinBar;

// The pieces of the bar along the top of the safe area, which home and the level share.

CoinBar& BuildCoinBar(Kit::Parent safeArea, bool isInGame);
void BuildHeartBar(Kit::Parent safeArea);
/// The gear, which opens a popup.
Button& BuildGear(Kit::Parent safeArea, std::string name, std::string popupName, bool isInGame);
/// Where a coin bar has its coin.
Spot CoinIconSpot();
