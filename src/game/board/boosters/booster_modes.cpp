/*
 * Carries an armed booster from arming to its effect on the board. The hammer works in two steps:
 * HammerTryBreak picks the target and starts the swing, and the animation later calls
 * OnAnimEventHammerDown, which does the breaking. The swap previews with OnHandDrag while the
 * stack is held and takes effect in SwapStacks. Both end in FinishedUsingBooster, the one place
 * where a booster is paid for; Disarm costs nothing.
 */
#include "game/board/boosters/booster_modes.h"

#include <utility>

#include "engine/animation/tweens.h"
#include "engine/scene/camera.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/chain/merge_chain.h"
#include "game/board/input/hexa_play_rect.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/flow/game_master.h"
#include "game/framework/sound/sound_helper.h"

using Cellvane::BoosterType;

void BoosterModes::SetCurrentBoosterType(BoosterType type) {
    // With nothing armed, a booster can be armed even while a chain runs.
    if (MergeChain::IsMoving() && IsArmed()) return;
    Disarm();
    _currentBoosterInUse = type;
}

void BoosterModes::Disarm() {
    hand->DeselectItems();
    _currentBoosterInUse = BoosterType::NONE;
}

void BoosterModes::FinishedUsingBooster() {
    // Disarmed before the amount changes and the event is raised, so whoever reacts to either
    // finds no booster armed.
    const BoosterType spent = std::exchange(_currentBoosterInUse, BoosterType::NONE);
    if (GameMaster* master = GameMaster::Instance()) master->GetUserProfile().ChangeBoosterAmount(spent, -1);
    HexaTileMoveController::onBoosterFinished().Raise(spent);
}

void BoosterModes::HammerTryBreak() {
    // There is one hammer, so a blow that is still coming down lands first.
    OnAnimEventHammerDown();
    const SceneObject* hit = HexaTileMoveController::ObjectUnderPointer();
    HexaBaseTile* cell = hit ? hit->GetInParent<HexaBaseTile>() : nullptr;
    // A cell that is being cleared is left alone, and the hammer stays armed.
    if (!cell || !UsedHammer() || UnderWay::CountOn(UnderWay::Kind::Clear, *cell) > 0) return;
    // The stack takes the blow first; the cell itself is hit only when no breakable stack stands
    // on it.
    if (cell->HasTileStack() && cell->Stack()->IsBreakable()) {
        UseHammer(*cell, cell->Stack());
    } else if (cell->IsBreakable()) {
        UseHammer(*cell, nullptr);
    }
}

void BoosterModes::UseHammer(HexaBaseTile& cell, HexaStack* stack) {
    _hammerTargetBase = cell;
    _hammerStack = stack;
    if (stack) {
        stack->Doom();
    } else {
        _blow = UnderWay::Begin(UnderWay::Kind::Blow, *this, &cell);
    }
    // Activation starts the strike, so the hammer is switched off first; one that was still active
    // would not strike again.
    hammer->SetActive(false);
    hammer->SetPosition(cell.Object().Position() +
                        VEC3_UP * (cell.HasTileStack() ? cell.Stack()->StackHeight() : 0));
    hammer->SetActive(true);
    FinishedUsingBooster();
}

void BoosterModes::OnAnimEventHammerDown() {
    // Emptying both targets makes a second call harmless: it finds no cell and returns.
    // HammerTryBreak relies on this when it calls here with no blow pending.
    const Handle<HexaBaseTile> cell = std::exchange(_hammerTargetBase, nullptr);
    const Handle<HexaStack> stack = std::exchange(_hammerStack, nullptr);
    // Ends before the test for a cell, so the blow does not stay open when the target is gone.
    _blow.End();
    if (!cell) return;
    SoundHelper::Instance().PlaySfx("HammerDown");
    SoundHelper::Instance().TriggerHaptic(HapticType::Heavy);
    cell->ShakeAdjancedBases();
    if (stack) {
        stack->RemoveAllTiles();
    } else {
        cell->CheckAndUnlockBase(nullptr);
    }
    BounceCamera();
}

void BoosterModes::BounceCamera() {
    Camera& camera = *Camera::Main();
    const auto zoom = [&camera](float from, float to, float seconds) {
        return Tweens::Value(&camera, from, to, seconds,
                             [&camera](float size) { camera.orthographicSize = size; });
    };
    // Stops a bounce that is still running, so that two do not drive the size together. The way
    // back ends at the calculated size, not the starting one, which an interrupted bounce may have
    // left too wide.
    TweenHandle::KillAll(&camera);
    const float widest = camera.orthographicSize + 1;
    TweenHandle::Sequence(&camera)
        .Append(zoom(camera.orthographicSize, widest, 0.1f).SetEase(Ease::OutQuart))
        .Append(zoom(widest, HexaPlayRect::CalculateCamSize(), 0.3f));
}

void BoosterModes::OnHandDrag() {
    const HexaStack* held = hand->SelectedStack();
    const HexaBaseTile* under = hand->TemporaryBase();
    // Puts the previous stack back first, so no more than one is out of place while the hand moves
    // across cells.
    EndPreview();
    if (!held || !under || !under->HasTileStack() || under->Stack() == held || !under->Stack()->IsMovable())
        return;
    _temporaryStack = under->Stack();
    // Only the picture moves; the cells keep their stacks until SwapStacks.
    _temporaryStack->Object().SetPosition(held->CurrentBase()->Object().Position());
}

void BoosterModes::EndPreview() {
    if (const auto stack = std::exchange(_temporaryStack, nullptr)) stack->Object().SetLocalPosition(Vec3(0));
}

void BoosterModes::SwapStacks() {
    HexaStack* held = hand->SelectedStack();
    HexaBaseTile* to = hand->TemporaryBase();
    if (!held || !to || !held->IsMovable()) return;
    HexaBaseTile& from = *held->CurrentBase();
    HexaStack* other = to->Stack();
    if (!other) {
        // A drop that fails leaves the booster armed and unspent.
        if (hand->DropStack()) FinishedUsingBooster();
        return;
    }
    if (other == held || !other->IsMovable()) return;

    from.ChangeStack(*other);
    to->ChangeStack(*held);
    // Both stacks are in place before the first check. Neighbours of the same colour get this one
    // check only; otherwise `to` is checked as well.
    from.CheckAndMoveTiles(false);
    SoundHelper::Instance().TriggerHaptic(HapticType::Medium);
    if (!from.IsNeighbour(to) || !from.SameColorAs(*to)) to->CheckAndMoveTiles(false);
    FinishedUsingBooster();
}
