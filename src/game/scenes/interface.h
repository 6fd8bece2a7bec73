#pragma once

#include "engine/scene/scene_object.h"

/// Makes `object` the canvas, with its layers from the bottom up: views, popups, flyers, and the loading
/// views.
void BuildInterface(SceneObject& object);

/// Adds the templates of the screens that belong to no one subject: the loading bar and the notice.
void RegisterCommonScreens();
