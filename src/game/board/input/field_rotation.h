#pragma once

#include "engine/animation/tween_handle.h"
#include "engine/scene/component.h"

/// Turns its object, the field, about its own z, and keeps the camera fitted to it.
class FieldRotation : public Component {
public:
    /// Degrees for a pixel of drag.
    static constexpr float RotateSpeed = 0.1f;

    /// In degrees, from 0 up to 360.
    float Angle() const { return _angle; }
    void RotateField(float pixels);
    /// Brings the field to rest on the nearest multiple of 60 degrees.
    void SnapToClosestAngle();
    /// Turns the shorter way, in half a second.
    void RotateFieldToAngle(float angle);
    /// Back to 0 at once.
    void ResetRotation();
    void ResetFieldRotation() { ResetRotation(); }

private:
    void SetAngle(float angle);

    float _angle = 0;
    TweenHandle _turn;
};
