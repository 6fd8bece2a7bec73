#pragma once

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "game/board/boosters/booster_type.h"

class Label;
struct BoosterConfig;

/// The HUD's button for one booster. It shows the amount held, or the price, or the level at which it
/// unlocks.
class HexaBoosterButton : public Component {
public:
    /// Uses or arms the booster. With none held it buys one, or opens the shop.
    virtual void OnBoosterPressed();
    void TriggerBooster();

    void UpdateButtonUI(Cellvane::BoosterType type, int amount);
    /// Takes the index of the player's level, counted from 0.
    void CheckUnlockBooster(int level);
    virtual void SetUnlockText();
    bool IsUnlocked() const { return _isUnlocked; }

    void Awake() override;
    void OnEnable() override;

    /// Raised by a press that is taken, before the booster acts.
    Event<> onPressedEvent;

    Cellvane::BoosterType boosterType = Cellvane::BoosterType::NONE;
    /// Its parent is the badge, which is hidden while none is held.
    Handle<Label> boosterAmount;
    Handle<Label> unlockText;
    Handle<Label> boosterPrice;
    Handle<SceneObject> lockedGroup;

private:
    const BoosterConfig* Config() const;
    Task<> ShowWhenTableIsLoaded();
    void Press();

    TaskHandle _waitForTable;
    bool _isUnlocked = true;
};
