#pragma once

#include "engine/scene/scene_object.h"

/// Adds the strip along the bottom of the canvas in which the banner shows. While it is active, every screen
/// keeps clear of it. It starts inactive.
SceneObject& AddBannerStrip(SceneObject& canvas);
