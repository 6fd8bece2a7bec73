#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

/// Adds a strip along the bottom of the canvas, where the banner shows, as high as the banner and over the
/// unsafe edge below it. While it is active, every screen keeps clear of it. It starts inactive.
RectTransform& AddBottomStrip(SceneObject& canvas, const char* name);

/// Adds the strip in which the banner shows.
SceneObject& AddBannerStrip(SceneObject& canvas);
