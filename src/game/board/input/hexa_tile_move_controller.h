#pragma once

#include <array>
#include <memory>

#include "engine/scene/scene_object.h"
#include "game/board/boosters/booster_type.h"

class BoosterModes;
class FieldRotation;
class HexaBaseTile;
class HexaStack;
struct Material;

/// The player's hand on the board: it picks a stack up, carries it and drops it, or turns the field. What the
/// tiles do then is MergeChain's, and what an armed booster does is BoosterModes'.
class HexaTileMoveController : public Component {
public:
    /// Raised with a stack that has been put on an empty cell.
    static Event<HexaStack*>& onDropStack();
    /// Raised in every frame of a drag with the cell under the stack or null, and with null when it ends.
    static Event<HexaBaseTile*>& currentHoverTileBase();
    static Event<>& onDoneRotating();
    /// Reserved: nothing raises it.
    static Event<>& onMovementEnd();
    /// Raised when a hammer or a swap has been spent.
    static Event<Cellvane::BoosterType>& onBoosterFinished();

    /// Whether a chain runs. Buttons that open other screens ignore taps meanwhile.
    static bool IsMoving();
    /// The nearest part of the board or the tray that is under the pointer, or null.
    static SceneObject* ObjectUnderPointer();
    /// Puts an object and all below it on a layer.
    static void SetLayer(SceneObject& object, RenderLayer layer);

    void OnClick();
    void OnDragging();
    /// The player's own release, which drops, swaps or strikes.
    void OnMouseButtonUp();
    /// Lets go and does nothing else: a held stack glides back.
    void DeselectItems();
    /// Puts the held stack under the pointer, and returns where that is.
    Vec3 MoveStack();
    /// False when there is no held stack, or no free cell under it.
    bool DropStack();

    HexaStack* SelectedStack() const { return _selectedStack.Get(); }
    /// The cell under the held stack, or null.
    HexaBaseTile* TemporaryBase() const { return _temporaryBase.Get(); }

    /// Changes the plate of an active cell.
    void SetBaseMaterial(HexaBaseTile* baseTile, int index) const;
    static void SetBaseOutline(HexaBaseTile& baseTile, RenderLayer layer);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    Handle<FieldRotation> rotation;
    Handle<BoosterModes> boosters;
    /// The plain plate and the highlighted one.
    std::array<std::shared_ptr<Material>, 2> baseTileMaterials;

private:
    /// From the point under the pointer to a held stack, and from there to the point that finds its cell.
    static constexpr Vec3 DRAG_OFFSET{0, 1, -1};
    static constexpr Vec3 DRAG_CHECK_OFFSET{0, 0, 0.5f};
    static constexpr float RESET_LOCAL_POS_DELAY = 0.4f;

    bool CanPickUp(const HexaStack& stack) const;
    void OnRotate(float pixels);
    void OnRelease(bool byPlayer);

    Handle<HexaStack> _selectedStack;
    Handle<HexaBaseTile> _temporaryBase;
    bool _isDraggingStack = false;
};
