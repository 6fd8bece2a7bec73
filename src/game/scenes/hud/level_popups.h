#pragma once

#include "engine/scene/scene_object.h"

// The templates of what opens over a level.

void BuildResultView(SceneObject& root);
void BuildPausePopup(SceneObject& root);
void BuildOutOfSlotPopup(SceneObject& root);
void BuildOutOfLivePopup(SceneObject& root);
void BuildUnlockBoosterPopup(SceneObject& root);
void BuildConsolePopup(SceneObject& root);
