#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/asset_pack.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

/// Draws draw lists with OpenGL ES 3. It is made, used and destroyed with its context current; after a lost
/// context, make a new one.
class Renderer {
public:
    /// Throws when the pack's shaders or atlas cannot be used.
    explicit Renderer(const AssetPack& pack);
    ~Renderer();
    Renderer(const Renderer&) = delete;

    /// Draws into `viewport` of the context's own framebuffer, in pixels, and clears the rest. A `scale`
    /// below 1 renders at that share of the resolution.
    void Present(const DrawList& list, Rect viewport, float scale);
    /// Draws off screen and gives the RGBA pixels, top row first.
    std::vector<uint8_t> Capture(const DrawList& list, Vec2Int size);
    /// Adds the later part of the atlas once the pack has it. True when it did.
    bool TakeLaterAtlas(const AssetPack& pack);

private:
    struct GpuMesh {
        std::shared_ptr<const Mesh> mesh;
        unsigned vertexArray;
        std::array<unsigned, 2> buffers;
    };

    void Draw(const DrawList& list);
    void DrawOffScreen(const DrawList& list, Vec2Int size);
    void DrawQuads(std::span<const Quad> quads) const;
    void DrawMeshes(const DrawList& list, MeshPass pass);
    const GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    void UploadAtlas(std::string_view png, int top);

    unsigned _quadProgram = 0;
    unsigned _meshProgram = 0;
    unsigned _atlas = 0;
    bool _hasLaterAtlas = false;
    unsigned _quadArray = 0;
    /// Refilled for every draw call.
    unsigned _instances = 0;
    std::vector<GpuMesh> _meshes;

    /// Off screen: the multisampled framebuffer with its colour and depth, and the plain one it is resolved
    /// into.
    std::array<unsigned, 2> _framebuffers{};
    std::array<unsigned, 2> _renderbuffers{};
    unsigned _resolved = 0;
    Vec2Int _offScreenSize{0};
};
