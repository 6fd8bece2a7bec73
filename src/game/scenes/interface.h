#pragma once

#include "engine/scene/scene_object.h"

/// Makes `object` the canvas, with its layers from the bottom up: views, popups, flyers, the loading
/// views, and the test overlay.
void BuildInterface(SceneObject& object);

/// Adds the templates of the screens that belong to no one subject: the loading bar and the notice.
void RegisterCommonScreens();
