/*
 * Puts meshes into the draw list with their transform and material, and answers where they are and
 * whether the main camera sees them. Materials are shared pointers, so a change through one
 * renderer shows on all that share it, unless OwnMaterial split them first.
 */
#include "engine/render/mesh_renderer.h"

#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

void Material::SetFloat(std::string_view name, float value) {
    if (name == "_DissolveValue") dissolve = value;
    if (name == "_TextureOpacity") decalOpacity = value;
    if (name == "_FillHeight") fillHeight = value;
}

Material& MeshRenderer::OwnMaterial() {
    // Other holders keep the old material, so references taken before this call no longer lead to
    // this renderer's one.
    if (material.use_count() > 1) material = std::make_shared<Material>(*material);
    return *material;
}

Bounds MeshRenderer::WorldBounds() const {
    const Vec3 center = Object().TransformPoint(_mesh->bounds.Center());
    Vec3 extents(0);
    // Sums what each local axis adds to the world box. A cube with extents of 1, turned 45 degrees
    // about y, gets 0.71 + 0.71 = 1.41 along x.
    for (int axis = 0; axis < 3; ++axis)
        extents += glm::abs(Vec3(Object().LocalToWorld()[axis])) * _mesh->bounds.Extents()[axis];
    return {center - extents, center + extents};
}

bool MeshRenderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    if (!camera || !IsActiveAndEnabled()) return false;
    const Bounds bounds = WorldBounds();
    const Rect seen{camera->WorldToViewportPoint(bounds.min), camera->WorldToViewportPoint(bounds.max)};
    return !seen.Intersection({Vec2(0), Vec2(1)}).IsEmpty();
}

void MeshRenderer::Draw(DrawList& list) {
    if (Object().LocalScale() == Vec3(0)) return;
    const Material& m = *material;
    // glm stores columns, so the transpose makes the rows addressable; the fourth row of an affine
    // matrix is constant and is left out.
    const Mat4 rows = glm::transpose(Object().LocalToWorld());
    const MeshPass pass = m.translucent                              ? MeshPass::Translucent
                          : Object().layer == RenderLayer::Highlight ? MeshPass::Highlight
                                                                     : MeshPass::Opaque;
    const float decalAlpha = m.decal ? m.decalColor.a * std::abs(m.decalOpacity) : 0;
    list.AddMesh(pass, _mesh,
                 {{rows[0], rows[1], rows[2]},
                  m.color,
                  m.veil.WithAlpha(m.dissolve),
                  m.decal ? m.decal->uv : Rect(),
                  m.decalColor.WithAlpha(decalAlpha),
                  m.decalSize,
                  m.fillHeight});
}
