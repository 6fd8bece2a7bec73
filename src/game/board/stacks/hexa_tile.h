#pragma once

#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/tween_handle.h"
#include "engine/scene/scene_object.h"
#include "game/board/cells/hexa_tile_color.h"
#include "game/board/chain/under_way.h"

class MeshRenderer;
struct Material;

struct HexaColorWithName {
    HexaTileColor colorName = HexaTileColor::N;
    std::shared_ptr<Material> tileMaterial;
};

/// One tile: idle in the pool, part of a stack, or cleared and on its way to the goal.
class HexaTile : public Component {
public:
    /// How long a hop to another stack takes, in seconds.
    static float& TileMoveDelay();

    void Init(HexaTileColor tileColor);

    /// Hops, flipping over, from where it is to `height` above the stack that has just become its parent.
    void Jump(float height, Action endAction = nullptr);
    bool IsJumping() const { return _jump.IsActive(); }
    /// A bounce on the spot, as from a blow nearby.
    void Jolt(float strength);

    /// The shrink of a cleared tile, for the caller's sequence. The tile then flies to the goal and scores.
    TweenHandle RemoveTween(float duration);
    /// One step of that flight; at 1 the tile has arrived.
    void MoveInCurve(Vec3 start, Vec3 target, float delta);
    /// Ends whatever the tile is doing and makes it idle.
    void ReturnTile();

    void ResetLocalRotations();
    void ResetRotation() { Object().SetLocalRotation(NO_ROTATION); }
    /// Shows or hides the colour-blind symbols of all tiles, which share their materials.
    void SetActiveIcons(bool isActive);

    HexaTileColor color = HexaTileColor::N;
    /// On a child, so that it can be turned on its own.
    Handle<MeshRenderer> meshRenderer;
    std::vector<HexaColorWithName> customColors;
    Curve removeTileCurve;

private:
    static constexpr float TILE_REMOVE_TIMER = 0.5f;

    SceneObject& Prism() const;
    void StopMoving();
    void FlyTo(Vec3 target);

    TweenHandle _jump;
    /// Held from the clear until the tile is idle again.
    UnderWay _flight;
    /// The side to which the flight curves.
    float _randomDirX = 1;
};
