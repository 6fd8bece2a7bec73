#pragma once

#include "engine/scene/scene_object.h"

/// Adds the templates of the shop popup and of the three offer popups.
void RegisterShopScreens();

/// Fills `page`, a rectangle that no bar covers, with the full shop.
void BuildShopPage(SceneObject& page);
