#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// A pick volume: a pointy-top hexagonal prism that stands along its object's y axis and follows its scale.
class Collider : public Component {
public:
    /// The nearest enabled collider that the ray meets within `maxDistance`, or null.
    static Collider* Raycast(const Ray& ray, float maxDistance);

    /// How far along the ray it enters this volume.
    std::optional<float> Intersect(const Ray& ray) const;

    void OnEnable() override;
    void OnDisable() override;

    /// From the axis to a corner.
    float radius = 0.5f;
    float bottom = 0;
    float top = 1;
};
