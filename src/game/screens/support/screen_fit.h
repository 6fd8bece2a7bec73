#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/framework/singletons/mono_singleton.h"

/// Makes the canvas on its object match the screen's height where that is wider than the reference, else its
/// width.
class AutoAdjustUIScaler : public Component {
public:
    void UpdateAspectRatio();
    void Start() override;

private:
    float _constantAspectRatio = 0;
};

class AspectRatioHelper : public MonoSingleton<AspectRatioHelper> {
public:
    /// The usual resolution of devices with the screen's shape.
    Vec2 GetResolutionReference() const;
};

/// Stretches a rectangle that lies inside the safe area over the whole canvas.
class FullScreenImage : public Component {
public:
    void UpdateRect();
    void Start() override;
};
