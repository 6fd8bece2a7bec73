#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

/// One ring of a prism's profile.
struct PrismRing {
    /// From the axis to a corner.
    float radius = 0;
    float y = 0;
    /// Where the surface faces: 90 is up, 0 outwards, -90 down.
    float facing = 90;
    /// Towards white above 0, towards black below.
    float shine = 0;
    float alpha = 1;
};

/// Triangles that the renderer uploads once and draws in any number of copies.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        float shine;
        float alpha;
    };

    /// A pointy-top hexagonal prism about y through `rings`, from the top down. `rounding` is the share of
    /// the radius that its corners are rounded with.
    static std::shared_ptr<const Mesh> HexPrism(std::initializer_list<PrismRing> rings, float rounding);

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    Bounds bounds;
};
