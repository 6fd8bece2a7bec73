/*
 * Builds hexagonal prism meshes from a list of rings, with 18 vertices per ring and triangles
 * between each ring and the next. No caps are added, so an end stays open unless a ring of radius
 * zero closes it.
 */
#include "engine/render/mesh.h"

#include <cmath>

std::shared_ptr<const Mesh> Mesh::HexPrism(std::initializer_list<PrismRing> rings, float rounding) {
    constexpr int CORNER_POINTS = 3;
    constexpr int RING_POINTS = 6 * CORNER_POINTS;
    const auto towards = [](float degrees) { return AngleAxis(degrees, VEC3_UP) * VEC3_FORWARD; };
    const auto mesh = std::make_shared<Mesh>();
    for (const PrismRing& ring : rings) {
        const float facing = glm::radians(ring.facing);
        for (int point = 0; point < RING_POINTS; ++point) {
            const int corner = 60 * (point / CORNER_POINTS);
            const Vec3 outwards = towards(corner + 30 * (point % CORNER_POINTS - 1));
            // This puts the point on a circle that touches both neighbouring faces, so the first
            // and last point of a corner lie flat on them.
            const Vec3 rim =
                towards(corner) * (1 - rounding) + outwards * rounding * std::cos(glm::radians(30.0f));
            const Vec3 position = rim * ring.radius + VEC3_UP * ring.y;
            mesh->vertices.push_back(
                {position, outwards * std::cos(facing) + VEC3_UP * std::sin(facing), ring.shine, ring.alpha});
            mesh->bounds.Encapsulate({position, position});
        }
    }
    for (int a = 0; a + RING_POINTS < static_cast<int>(mesh->vertices.size()); ++a) {
        // The next point of the same ring, wrapping at its end: 17 gives 0 and 35 gives 18.
        const int b = a - a % RING_POINTS + (a + 1) % RING_POINTS;
        for (const int index : {a, a + RING_POINTS, b, b, a + RING_POINTS, b + RING_POINTS})
            mesh->indices.push_back(index);
    }
    return mesh;
}
