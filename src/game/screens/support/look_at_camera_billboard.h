#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Keeps its object facing the main camera.
class LookAtCameraBillboard : public Component {
public:
    /// Whether billboards follow the camera on every frame; on while the board turns.
    static bool& shouldCheckAngle();

    void OnEnable() override { Face(); }
    void Update() override;

    Vec3 updir{0, 0.3f, 1};
    Vec3 forward{0, -1, 1};

private:
    void Face();
};
