#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// An orthographic camera that fills the screen and looks along its object's +z. Viewport positions run from
/// (0, 0) at the bottom left to (1, 1); the z of a viewport or screen point is its distance from the camera.
class Camera : public Component {
public:
    /// The camera that the world is drawn with, or null.
    static Camera* Main();
    void MakeMain();

    float Aspect() const;
    /// From the world to OpenGL's clip space.
    Mat4 ViewProjection() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Half the height of what is seen, in world units.
    float orthographicSize = 5;
    /// Negative, so that a tilted camera does not cut off what is at the bottom of the screen.
    float nearPlane = -30;
    float farPlane = 70;

private:
    Vec2 HalfExtents() const { return {orthographicSize * Aspect(), orthographicSize}; }
};
