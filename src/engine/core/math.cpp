/*
 * Builds rotations from angles, axes and directions, with fallbacks that keep a vector too short
 * to have a direction from causing a division by zero.
 */
#include "engine/core/math.h"

#include <cmath>

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor applies first, hence z, x, y.
    return glm::angleAxis(radians.y, VEC3_UP) * glm::angleAxis(radians.x, VEC3_RIGHT) *
           glm::angleAxis(radians.z, VEC3_FORWARD);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NO_ROTATION : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    Vec3 x = Normalized(glm::cross(Normalized(up), z));
    // `up` is zero or parallel to `forward`, so another axis replaces it: forward (0, 1, 0) takes
    // VEC3_FORWARD and gives x = (-1, 0, 0).
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? VEC3_UP : VEC3_FORWARD, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}
