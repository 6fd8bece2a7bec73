#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

/// Shows `notice` while the player's progress cannot be saved, on every host.
class SaveWarning : public Component {
public:
    void Awake() override;

    Handle<SceneObject> notice;

private:
    void Show(bool canSave);
};
