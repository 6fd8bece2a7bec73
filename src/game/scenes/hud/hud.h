#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

/// Makes `root` the in-play HUD, and gives the safe area that it is laid out in.
RectTransform& BuildHud(SceneObject& root);
