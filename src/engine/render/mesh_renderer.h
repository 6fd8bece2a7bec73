#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/asset_pack.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

/// How a mesh's surface looks. Renderers share one until they ask for their own.
struct Material {
    /// Sets "_DissolveValue", "_TextureOpacity" or "_FillHeight".
    void SetFloat(std::string_view name, float value);

    Color color;
    /// A second colour, which covers the share `dissolve` of the surface and all of it above `fillHeight`.
    Color veil;
    float dissolve = 0;
    float fillHeight = 1000;
    /// A picture on the flat faces, `decalSize` wide. The sign of the opacity does not matter.
    const Sprite* decal = nullptr;
    Color decalColor;
    float decalSize = 1;
    float decalOpacity = 1;
    bool translucent = false;
};

class MeshRenderer : public Drawable {
public:
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> shared)
        : material(std::move(shared)), _mesh(std::move(mesh)) {}

    /// The material, copied first if anyone else uses it.
    Material& OwnMaterial();
    Bounds WorldBounds() const;
    /// Whether any of it is inside the main camera's view.
    bool IsVisible() const;

    void Draw(DrawList& list) override;

    std::shared_ptr<Material> material;

private:
    std::shared_ptr<const Mesh> _mesh;
};
