#pragma once

#include "engine/scene/scene_object.h"

/// Registers the in-play HUD, the result view and the popups of a level.
void RegisterHudScreens();

/// Adds the managers of the level-one guide and of the feature unlocks.
void AddGuides(SceneObject& object);
