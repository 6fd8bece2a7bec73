#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

/// A flat piece of the picture, as the quad shader reads it. Positions are in clip space.
struct Quad {
    enum Kind { PICTURE, BOX, GLYPH };

    Vec2 corner;
    Vec2 size;
    Vec2 across;
    Vec2 up;
    Rect uv;
    Rect clip;
    /// A box's top and bottom; a glyph's face and outline.
    Color color;
    Color secondColor;
    float kind;
    float depth;
    /// A box's corner radius; a glyph's outline width.
    float radius;
    float blur;
};

/// One copy of a mesh, as the mesh shader reads it.
struct MeshInstance {
    /// The rows of its transform.
    std::array<Vec4, 3> rows;
    Color color;
    /// The alpha tells how much of the surface it covers.
    Color veil;
    Rect decalUv;
    Color decalColor;
    float decalSize;
    float fillHeight;
};

/// The world is drawn in these passes, in this order.
enum class MeshPass { Opaque, Translucent, Highlight };

struct MeshBatch {
    MeshPass pass;
    std::shared_ptr<const Mesh> mesh;
    std::vector<MeshInstance> instances;
};

/// A frame as plain data. Its buffers are kept from frame to frame, so filling it again allocates nothing.
struct DrawList {
    void Clear();
    void AddMesh(MeshPass pass, const std::shared_ptr<const Mesh>& mesh, const MeshInstance& instance);
    /// Whether the two give the same picture.
    bool operator==(const DrawList& other) const;
    int DrawCalls() const;

    Mat4 viewProjection{1};
    std::vector<Quad> backdrop;
    std::vector<MeshBatch> batches;
    /// Labels and particles, hidden by the meshes in front of them.
    std::vector<Quad> worldQuads;
    std::vector<Quad> canvas;
};
