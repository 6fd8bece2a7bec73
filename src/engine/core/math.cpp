#include "engine/core/math.h"

#include <cmath>

namespace {

float WrapDegrees(float radians) {
    // A rounding error just below zero must read as 0, not as 359.99.
    constexpr float NOISE = 1e-3f;
    const float degrees = glm::degrees(radians);
    return degrees < -NOISE ? degrees + 360 : glm::max(degrees, 0.0f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, VEC3_UP) * glm::angleAxis(radians.x, VEC3_RIGHT) *
           glm::angleAxis(radians.z, VEC3_FORWARD);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosX = std::hypot(m[0][1], m[1][1]);
    const float x = std::atan2(-m[2][1], cosX);
    // Looking straight up or down, y and z turn about the same axis: y gets all of it.
    if (cosX < 1e-4f) return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {WrapDegrees(x), WrapDegrees(std::atan2(m[2][0], m[2][2])),
            WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NO_ROTATION : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    Vec3 x = Normalized(glm::cross(Normalized(up), z));
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? VEC3_UP : VEC3_FORWARD, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}
