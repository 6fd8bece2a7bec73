/*
 * Keeps a cell's record, its link to a stack, and its label and shakes, and pours tiles from one
 * cell to another. Most access to the stack goes through Stack(), which lets go of an emptied
 * stack as a side effect of being asked. ChangeStack keeps cell and stack pointing at each other.
 * MoveTo is a coroutine, so it checks both stacks again before each tile, as the board can change
 * while it waits.
 */
#include "game/board/cells/hexa_base_tile.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/animation/tweens.h"
#include "engine/core/waits.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_label.h"
#include "game/board/chain/merge_chain.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/board/stacks/hexa_stack.h"

namespace {

// Shared by the cells; the accessors below return references, so SetBoardTimings can write the
// delay through them.
struct CellSettings {
    bool showTopTileCount = true;
    float tileChainDelay = 0.4f;
};

}  // namespace

bool& HexaBaseTile::showTopTileCount() {
    return PerRun<CellSettings>().showTopTileCount;
}

float& HexaBaseTile::TileChainDelay() {
    return PerRun<CellSettings>().tileChainDelay;
}

void HexaBaseTile::Awake() {
    Listen(HexaTileMoveController::currentHoverTileBase(), &HexaBaseTile::CheckShowTopCount);
}

void HexaBaseTile::SetData(const HexaBaseData& newData) {
    data = newData;
    Object().name = fmt::format("({}, {})", data.CP.x, data.CP.y);
    // A record without tiles returns here and leaves a stack that is already on the cell in place.
    if (data.TS.empty() || !hexaStackPref) return;
    ChangeStack(Instantiate(hexaStackPref, &Object()).Get<HexaStack>()->Init(data.TS));
}

// Updates the cell's own record and returns a reference to it, so a caller that wants to alter the
// result must copy it, as LandedState of the wood lock does.
const HexaBaseData& HexaBaseTile::GetCurrentState() {
    data.TS = HasTileStack() ? _hexaStack->GetColorString() : "";
    if (IsActive()) data.TP = HexaBaseType::NORMAL;
    return data;
}

HexaStack* HexaBaseTile::Stack() const {
    HexaStack* stack = _hexaStack.Get();
    if (!stack || !stack->Tiles().empty()) return stack;
    // A stack that is being cleared still holds its shrinking tiles, and removes itself.
    if (!stack->IsRemoving()) stack->Object().DestroyImmediate();
    // Done for a stack that is still removing itself too, so the cell counts as empty before that
    // stack's object is gone.
    _hexaStack = nullptr;
    return nullptr;
}

void HexaBaseTile::ChangeStack(HexaStack& target) {
    // Read before ChangeBase gives the stack its new cell. The old cell lets go only if it still
    // points at this stack, since it may hold another by now; if it is this very cell, the link is
    // set again below.
    HexaBaseTile* previous = target.CurrentBase();
    if (previous && previous->_hexaStack.Get() == &target) previous->_hexaStack = nullptr;
    _hexaStack = target;
    target.ChangeBase(*this);
}

void HexaBaseTile::RemoveStack() {
    if (HasTileStack()) _hexaStack->Object().DestroyImmediate();
}

void HexaBaseTile::CheckAndMoveTiles(bool isContinued) {
    if (CanMoveStack()) MergeChain::MoveHexaTile(*this, isContinued);
}

// Tiles leave one after another and fly at the same time.
Task<> HexaBaseTile::MoveTo(Handle<HexaBaseTile> dest) {
    // Handles rather than pointers, because either stack can be destroyed during the waits below.
    const Handle<HexaStack> giver = Stack();
    const Handle<HexaStack> receiver = dest->Stack();
    if (!giver || !receiver || giver == receiver || giver->IsMoving() || receiver->IsMoving()) co_return;

    const auto stays = [](const Handle<HexaStack>& stack, const HexaBaseTile& cell) {
        return stack && stack.Get() == cell.Stack() && !stack->IsRemoving();
    };
    for (const Handle<HexaTile>& tile : giver->GetTilesOfTopColor()) {
        // A booster can take either stack away between two tiles.
        if (!stays(giver, *this) || !stays(receiver, *dest)) break;
        receiver->AddTileToStack(*tile);
        giver->RemoveTileFromStack(*tile);
        // Called for its side effect: Stack() discards the giver once its last tile has left, so
        // the cell is already empty during the wait.
        HasTileStack();
        co_await Delay(HexaStack::BETWEEN_TILE_DELAY);
    }
    // The null test ends the wait if the receiver is destroyed while tiles are in flight.
    co_await WaitUntil([&] { return !receiver || !receiver->IsMoving(); });
    // Rounds to whole milliseconds: 0.4f, which is slightly more than 0.4, becomes 400 / 1000.0.
    co_await DelaySeconds(std::nearbyint(TileChainDelay() * 1000) / 1000.0);
}

void HexaBaseTile::CheckShowTopCount(HexaBaseTile* target) {
    // Returns before the label is touched, so the text on a closed cell stays.
    if (!IsActive()) return;
    if (!showTopTileCount() || !HasTileStack() || !IsNeighbour(target)) {
        _delayCount = 0;
        SetLabel("");
    } else if (_delayCount < DELAY_CHECK_COUNT && (_delayCount += Time::Delta()) >= DELAY_CHECK_COUNT) {
        CanvasHeightUpdate(_hexaStack->StackHeight());
        SetLabel(std::to_string(GetTotalSameColorTiles()));
    }
}

void HexaBaseTile::CanvasHeightUpdate(float height) {
    if (canvasTrans) canvasTrans->SetLocalPosition({0, height + HexaStack::TILE_HEIGHT, 0});
}

void HexaBaseTile::SetLabel(std::string text) {
    if (tilePos) tilePos->SetText(std::move(text));
}

void HexaBaseTile::ShakeAdjancedBases() {
    for (const auto& neighbour : adjancedTiles) neighbour->ShakeBase();
}

void HexaBaseTile::ShakeBase() {
    if (HasTileStackAndActive()) {
        int level = 0;
        // The jolt grows with height and is capped: nine tiles get 0, 1, 2, 3, 4, 5, 6, 6, 6 from
        // the bottom up.
        for (const auto& tile : _hexaStack->Tiles()) tile->Jolt(static_cast<float>(std::min(level++, 6)));
        return;
    }
    // A shake ends where it began, so one that began in the middle of another would leave the cell askew.
    TweenHandle::KillAll(&Object(), true);
    Tweens::ShakeRotation(Object(), {.strength = Vec3(10), .randomness = 60});
    Tweens::ShakePosition(Object(), {.strength = {0, 0, 0.3f}, .randomness = 60});
}

void HexaBaseTile::Dissolve() {
    if (!baseRenderer) return;
    // The plate needs a material of its own first, or the fade would show on other plates that
    // share it. The tween holds on to that material, so a later SetBaseMaterial does not redirect
    // it.
    baseRenderer->OwnMaterial();
    Tweens::Value(this, 1, 0, 1, [material = baseRenderer->material](float value) {
        material->SetFloat("_DissolveValue", value);
    });
}

void HexaBaseTile::SetBaseMaterial(std::shared_ptr<Material> material) {
    if (baseRenderer) baseRenderer->material = std::move(material);
}

void HexaBaseTile::SetRendererLayer(RenderLayer layer) {
    if (baseRenderer) baseRenderer->Object().layer = layer;
}

bool HexaBaseTile::IsVisible() const {
    return baseRenderer && baseRenderer->IsVisible();
}
