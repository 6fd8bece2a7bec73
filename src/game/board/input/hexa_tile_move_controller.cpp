/*
 * Turns presses on the play area into the acts of the player's hand: lifting, dragging and
 * dropping a stack, using a booster, and turning the field. OnClick selects a stack, OnDragging
 * moves it and remembers the cell beneath, and OnRelease acts on both before DeselectItems clears
 * them. The class also drives MergeChain: a drop resets its countdown, and Update advances it each
 * frame.
 */
#include "game/board/input/hexa_tile_move_controller.h"

#include <utility>

#include "engine/animation/tweens.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "game/board/boosters/booster_modes.h"
#include "game/board/cells/hexa_base_ads.h"
#include "game/board/chain/merge_chain.h"
#include "game/board/input/field_rotation.h"
#include "game/board/input/hexa_play_rect.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/framework/sound/sound_helper.h"

namespace {

// These index baseTileMaterials, which must hold its materials in this order.
enum PlateMaterial { PLAIN = 0, HIGHLIGHTED = 1 };

struct HandEvents {
    Event<HexaStack*> onDropStack;
    Event<HexaBaseTile*> currentHoverTileBase;
    Event<> onDoneRotating;
    Event<> onMovementEnd;
    Event<Cellvane::BoosterType> onBoosterFinished;
};

bool TakesInput() {
    const HexaGameManager* manager = HexaGameManager::Instance();
    return manager && manager->TakesInput();
}

}  // namespace

Event<HexaStack*>& HexaTileMoveController::onDropStack() {
    return PerRun<HandEvents>().onDropStack;
}

Event<HexaBaseTile*>& HexaTileMoveController::currentHoverTileBase() {
    return PerRun<HandEvents>().currentHoverTileBase;
}

Event<>& HexaTileMoveController::onDoneRotating() {
    return PerRun<HandEvents>().onDoneRotating;
}

Event<>& HexaTileMoveController::onMovementEnd() {
    return PerRun<HandEvents>().onMovementEnd;
}

Event<Cellvane::BoosterType>& HexaTileMoveController::onBoosterFinished() {
    return PerRun<HandEvents>().onBoosterFinished;
}

bool HexaTileMoveController::IsMoving() {
    return MergeChain::IsMoving();
}

void HexaTileMoveController::Awake() {
    Listen(onDropStack(), [](HexaStack*) { MergeChain::ResetMatchDelayTimer(); });
    Listen(HexaPlayRect::onPointerDown(), &HexaTileMoveController::OnClick);
    Listen(HexaPlayRect::onDrag(), &HexaTileMoveController::OnDragging);
    Listen(HexaPlayRect::onRotate(), &HexaTileMoveController::OnRotate);
    Listen(HexaPlayRect::onRelease(), &HexaTileMoveController::OnRelease);
}

void HexaTileMoveController::Update() {
    // Raised on every frame of a drag, and with null once the held stack is gone, so listeners are
    // not left with the last cell.
    if (_isDraggingStack) currentHoverTileBase().Raise(_selectedStack ? TemporaryBase() : nullptr);
    MergeChain::CountDown();
}

void HexaTileMoveController::OnApplicationPause(bool paused) {
    // A release made while the app was paused may never arrive, so on resuming the hand lets go of
    // what it held.
    if (!paused) DeselectItems();
}

SceneObject* HexaTileMoveController::ObjectUnderPointer() {
    constexpr float RAY_LENGTH = 100;
    const Collider* hit =
        Collider::Raycast(Camera::Main()->ScreenPointToRay(Input::Current().PointerPosition()), RAY_LENGTH);
    return hit ? &hit->Object() : nullptr;
}

void HexaTileMoveController::OnClick() {
    const SceneObject* hit = TakesInput() ? ObjectUnderPointer() : nullptr;
    if (!hit) return;
    if (auto* stack = hit->GetInParent<HexaStack>()) {
        // A tapped stack answers with sound and haptics even when it cannot be picked up.
        SoundHelper::Instance().PlaySfx(SoundNames::SFX_TAP_STACK);
        SoundHelper::Instance().TriggerHaptic(HapticType::Medium);
        if (CanPickUp(*stack)) {
            _selectedStack = stack;
            // A stack still gliding back from an earlier release would otherwise be pulled out of
            // the hand by that tween.
            TweenHandle::KillAll(&stack->Object());
            SetLayer(stack->Object(), RenderLayer::Highlight);
            MoveStack();
        }
    }
    auto* adCell = hit->GetInParent<HexaBaseADS>();
    if (adCell && !adCell->IsActive() && !boosters->IsArmed()) adCell->OnClickOpenADS();
}

bool HexaTileMoveController::CanPickUp(const HexaStack& stack) const {
    // A fresh stack can be lifted only with no booster armed, any other only during a swap.
    return stack.IsMovable() && (stack.IsFreshSpawned() ? !boosters->IsArmed() : boosters->IsSwapping());
}

Vec3 HexaTileMoveController::MoveStack() {
    const Vec3 position = HexaPlayRect::PointerOnGround() + DRAG_OFFSET;
    if (_selectedStack) _selectedStack->Object().SetPosition(position);
    return position;
}

void HexaTileMoveController::OnDragging() {
    if (!_selectedStack) return;
    _isDraggingStack = true;
    HexaBaseTile* probe = HexaMapLoader::GetBaseTileAtWorldPos(MoveStack() + DRAG_CHECK_OFFSET);
    // The old cell goes plain only once the probe has left it. Off the board the probe is null,
    // which makes a later drop fail.
    if (probe != TemporaryBase()) SetBaseMaterial(TemporaryBase(), PLAIN);
    _temporaryBase = probe;
    // An occupied cell lights up only for a swap, since a plain drop needs a free one.
    if (probe && (boosters->IsSwapping() || probe->IsFree())) SetBaseMaterial(probe, HIGHLIGHTED);
    if (boosters->IsSwapping()) boosters->OnHandDrag();
}

void HexaTileMoveController::OnRotate(float pixels) {
    // A chain can take the last tile of a held stack, and the hand is then still not free.
    const bool isHolding = _selectedStack || _selectedStack.IsExpired();
    if (TakesInput() && !isHolding && !boosters->IsArmed()) rotation->RotateField(pixels);
}

void HexaTileMoveController::OnRelease(bool byPlayer) {
    // Runs for a cancelled press as well, or the field could be left between two resting angles.
    rotation->SnapToClosestAngle();
    if (byPlayer && TakesInput()) return OnMouseButtonUp();
    DeselectItems();
}

void HexaTileMoveController::OnMouseButtonUp() {
    if (boosters->UsedHammer()) {
        boosters->HammerTryBreak();
    } else if (boosters->IsSwapping()) {
        boosters->SwapStacks();
    } else {
        DropStack();
    }
    // Comes after the action, because DropStack reads the selection that this clears. When a drop
    // is refused, this is what sends the stack back.
    DeselectItems();
}

bool HexaTileMoveController::DropStack() {
    // Checked at the release and not only during the drag, since a chain running meanwhile can
    // take the held stack's tiles.
    if (!_selectedStack || !_selectedStack->IsMovable() || !_temporaryBase || !_temporaryBase->IsFree())
        return false;
    _temporaryBase->ChangeStack(*_selectedStack);
    _temporaryBase->CheckAndMoveTiles(false);
    // Raised once the stack is on its cell and the cell has been checked; the listener from Awake
    // then starts the settle countdown.
    onDropStack().Raise(SelectedStack());
    SoundHelper::Instance().TriggerHaptic(HapticType::Medium);
    return true;
}

void HexaTileMoveController::DeselectItems() {
    // With the flag down Update stops raising the hover, so the null that follows stands until the
    // next drag.
    _isDraggingStack = false;
    currentHoverTileBase().Raise(nullptr);
    boosters->EndPreview();
    SetBaseMaterial(std::exchange(_temporaryBase, nullptr).Get(), PLAIN);
    const Handle<HexaStack> stack = std::exchange(_selectedStack, nullptr);
    if (!stack) return;
    SetLayer(stack->Object(), RenderLayer::Default);
    // The target is the origin of whatever parent the stack has by now. One that lies there
    // already needs no tween.
    if (stack->Object().LocalPosition() != Vec3(0))
        Tweens::LocalMove(stack->Object(), Vec3(0), RESET_LOCAL_POS_DELAY);
}

void HexaTileMoveController::SetLayer(SceneObject& object, RenderLayer layer) {
    object.layer = layer;
    for (SceneObject* child : object.Children()) SetLayer(*child, layer);
}

void HexaTileMoveController::SetBaseMaterial(HexaBaseTile* baseTile, int index) const {
    // A null cell is accepted, because callers pass on whatever cell they last had, and an
    // inactive cell keeps the material it has.
    if (baseTile && baseTile->IsActive()) baseTile->SetBaseMaterial(baseTileMaterials[index]);
}

void HexaTileMoveController::SetBaseOutline(HexaBaseTile& baseTile, RenderLayer layer) {
    baseTile.SetRendererLayer(layer);
}
