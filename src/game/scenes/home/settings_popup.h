#pragma once

#include "engine/scene/scene_object.h"

/// Only the one opened from home offers the account.
void BuildSettingsPopup(SceneObject& root, bool withAccount);
