#pragma once

#include "game/flow/level/base_level_item.h"
#include "game/flow/level/level_generic.h"
#include "game/flow/profile/profile_data.h"

namespace Cellvane {

class Level;

/// An item of this game's level. It counts as deleted while it is disabled.
class LevelItem : public Base::LevelItemGeneric<Level> {
public:
    void OnEnable() override { isDeleted = false; }
    void OnDisable() override { Deleted(); }
};

/// The game's level object: one for the whole run, in the play scene.
class Level : public Base::LevelGeneric<LevelItem> {
public:
    enum class State {
        NONE = -1,
        INITIALIZE,
        LOAD_BOARD,
        HIDE_BOARD,
        SHOW_BOARD,
        PLAYING,
        FINISH_STAGE,
        CHECK_NEXT_STATE,
        PREPARE_WIN,
        WIN,
        LOSE,
        TUTORIAL,
        NEW_FEATURE
    };

    void BeginLevel() override;
    void EndLevel() override;
    void GoHome();

    /// Tells the player, once in a run, that the store has a newer version.
    void CheckNewVersion();
    void OnUpdateButtonPressed();

    State GetState() const { return _state; }
    void SetState(State state);
    void DoneTutorial(TutorialType tutorial);
    void NoTutorial() { SetState(State::NEW_FEATURE); }

    // What a scripted tutorial may ask of a level. The puzzle has no use for any of it.
    virtual void OverrideSorting(int /*type*/) {}
    virtual void DeOverrideSorting(int /*type*/) {}
    virtual void TriggerAnim(int /*type*/) {}
    virtual void FreeBooster(int /*type*/, bool /*isFree*/) {}

    void TriggerBoosterA();
    void TriggerActionScrewUp() { actionEventScrewUp.Raise(); }
    void TriggerActionScrewDown(bool isDifferentHole) { actionEventScrewDown.Raise(isDifferentHole); }
    void TriggerActionBoosterUndo() { actionEventBoosterUndo.Raise(); }
    void TriggerActionBoosterScrew() { actionEventBoosterScrew.Raise(); }
    void TriggerActionBoosterHammer() { actionEventBoosterHammer.Raise(); }

    Event<> actionEventScrewUp;
    Event<bool> actionEventScrewDown;
    Event<> actionEventBoosterUndo;
    Event<> actionEventBoosterScrew;
    Event<> actionEventBoosterHammer;

private:
    State _state = State::NONE;
};

}  // namespace Cellvane
