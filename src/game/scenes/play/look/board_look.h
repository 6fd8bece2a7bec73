#pragma once

#include <memory>
#include <vector>

#include "engine/animation/particle_system.h"
#include "engine/core/handle.h"
#include "engine/core/weak.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_label.h"
#include "engine/scene/scene_object.h"

/// The models, materials and effects of the board. Each function adds to an object whose y axis points up; a
/// cell's origin is the centre of its bottom tile.
namespace BoardLook {

/// A tile's prism, centred on a new child so that it can be turned on its own.
MeshRenderer& AddTile(SceneObject& tile);
/// Shared by all tiles of a colour, 0 to 7. Its symbol is off until "_TextureOpacity" is set.
std::shared_ptr<Material> TileMaterial(int color);
/// The soft shadow under a stack.
void AddStackShadow(SceneObject& stack);

/// A cell's plate, on a new child, with its piece of the board's rim. A locked one starts with
/// "_DissolveValue" 1 on a material of its own.
MeshRenderer& AddPlate(SceneObject& cell, bool locked);
std::shared_ptr<Material> PlateMaterial(bool highlighted);
void AddTraySlot(SceneObject& slot);
WorldLabel& AddCountLabel(SceneObject& carrier);
SceneObject& AddLockIcon(SceneObject& carrier);
SceneObject& AddAdIcon(SceneObject& cell);

/// Three planks, from the bottom up.
std::vector<Handle<SceneObject>> AddWoodPieces(SceneObject& cell);
/// Three pieces of ice around one tile, innermost first. Scale the group in y by the number of tiles.
std::vector<Handle<SceneObject>> AddIcePieces(SceneObject& group);

/// The hammer, which strikes whenever `hammer` is activated, calls `onDown` once, and then deactivates it.
void BuildHammer(SceneObject& hammer, Action onDown);

/// Each is on a new child, except the match effect, which is on the object itself.
ParticleSystem& BuildMatchEffect(SceneObject& effect);
ParticleSystem& AddUnlockEffect(SceneObject& cell);
ParticleSystem& AddSplinterEffect(SceneObject& cell);
ParticleSystem& AddCrackEffect(SceneObject& cell);

}  // namespace BoardLook
