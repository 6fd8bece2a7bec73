#include "engine/scene/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float COS_30 = 0.8660254f;

struct EnabledColliders {
    std::vector<Collider*> list;
};

}  // namespace

Collider* Collider::Raycast(const Ray& ray, float maxDistance) {
    Collider* nearest = nullptr;
    for (Collider* collider : PerRun<EnabledColliders>().list) {
        const std::optional<float> distance = collider->Intersect(ray);
        if (!distance || *distance >= maxDistance) continue;
        maxDistance = *distance;
        nearest = collider;
    }
    return nearest;
}

std::optional<float> Collider::Intersect(const Ray& ray) const {
    const Vec3 origin = Object().InverseTransformPoint(ray.origin);
    const Vec3 direction = Object().InverseTransformPoint(ray.origin + ray.direction) - origin;
    if (direction == Vec3(0)) return std::nullopt;

    // The prism is where four slabs overlap: one between each pair of opposite faces.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    const auto crosses = [&](Vec3 normal, float low, float high) {
        const float start = glm::dot(origin, normal);
        const float speed = glm::dot(direction, normal);
        if (std::abs(speed) < 1e-6f) return start >= low && start <= high;
        const float a = (low - start) / speed;
        const float b = (high - start) / speed;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        return enter <= leave;
    };
    const float apothem = radius * COS_30;
    const bool hit = crosses(VEC3_UP, bottom, top) && crosses(VEC3_RIGHT, -apothem, apothem) &&
                     crosses({0.5f, 0, COS_30}, -apothem, apothem) &&
                     crosses({-0.5f, 0, COS_30}, -apothem, apothem);
    return hit ? std::optional(enter) : std::nullopt;
}

void Collider::OnEnable() {
    PerRun<EnabledColliders>().list.push_back(this);
}

void Collider::OnDisable() {
    std::erase(PerRun<EnabledColliders>().list, this);
}
