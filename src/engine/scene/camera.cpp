#include "engine/scene/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"

namespace {

struct MainCamera {
    Handle<Camera> camera;
};

}  // namespace

Camera* Camera::Main() {
    return PerRun<MainCamera>().camera.Get();
}

void Camera::MakeMain() {
    PerRun<MainCamera>().camera = this;
}

float Camera::Aspect() const {
    return Screen::Current().Aspect();
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtents();
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(Object().Rotation()) * (world - Object().Position());
    return {Vec2(local) / HalfExtents() * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfExtents(), viewport.z);
    return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(Screen::Current().Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(Screen::Current().Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return {ScreenToWorldPoint({screen, nearPlane}), Object().Rotation() * VEC3_FORWARD};
}
