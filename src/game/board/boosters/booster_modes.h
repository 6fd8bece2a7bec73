#pragma once

#include "engine/scene/scene_object.h"
#include "game/board/boosters/booster_type.h"
#include "game/board/chain/under_way.h"

class HexaBaseTile;
class HexaStack;
class HexaTileMoveController;

/// The two boosters that are armed first and then aimed with the pointer: the hammer and the swap. One is
/// spent when it finds its target.
class BoosterModes : public Component {
public:
    /// Lets go of what is held and arms `type`. Ignored while a chain runs with a booster armed.
    void SetCurrentBoosterType(Cellvane::BoosterType type);
    /// Lets go and disarms, whatever the board is doing.
    void Disarm();
    bool IsArmed() const { return _currentBoosterInUse != Cellvane::BoosterType::NONE; }
    bool UsedHammer() const { return _currentBoosterInUse == Cellvane::BoosterType::HAMMER; }
    bool IsSwapping() const { return _currentBoosterInUse == Cellvane::BoosterType::SWAP; }

    /// Swings the hammer at the stack or cell under the pointer, if that can be broken.
    void HammerTryBreak();
    /// The blow itself, which the hammer's animation calls for.
    void OnAnimEventHammerDown();

    /// Shows the stack under the held one on the held one's cell.
    void OnHandDrag();
    void EndPreview();
    /// Exchanges the held stack with the one under it, or moves it to the empty cell there.
    void SwapStacks();

    Handle<HexaTileMoveController> hand;
    /// Strikes when it is activated.
    Handle<SceneObject> hammer;

private:
    void UseHammer(HexaBaseTile& cell, HexaStack* stack);
    void BounceCamera();
    void FinishedUsingBooster();

    Cellvane::BoosterType _currentBoosterInUse = Cellvane::BoosterType::NONE;
    /// The cell that the hammer is coming down on, and the stack that it will take from there, if any.
    Handle<HexaBaseTile> _hammerTargetBase;
    Handle<HexaStack> _hammerStack;
    /// Held while the hammer comes down on a lock.
    UnderWay _blow;
    Handle<HexaStack> _temporaryStack;
};
