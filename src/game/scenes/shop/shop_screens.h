#pragma once

#include "engine/scene/scene_object.h"

/// Adds the templates of the shop, as a popup and as the home page "ShopPage", and of the three offer popups.
void RegisterShopScreens();

/// Adds the button that buys the removal of ads to the top right corner of `page`.
void AddRemoveAdsButton(SceneObject& page);
