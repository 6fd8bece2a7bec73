/*
 * Shows a map node as one of four stacked looks, indexed by LevelState. UpdateState switches at
 * once, while UpdateStateWithAnim cross-fades and leaves `_preState` on the old look until
 * DisablePreState has put that away.
 */
#include "game/screens/map/level_button_view.h"

#include <string>

#include "engine/animation/tween_handle.h"
#include "engine/core/weak.h"
#include "engine/scene/scene_object.h"

void LevelButtonView::UpdateText(int level) {
    textNumber->SetText(std::to_string(level));
}

void LevelButtonView::UpdateTextOutline(LevelState state) {
    textNumber->ink = fontsMaterial[static_cast<size_t>(state)];
}

void LevelButtonView::UpdateState(LevelState newState) {
    _curState = _preState = newState;
    for (const Handle<CanvasGroup>& look : levelState) {
        // A fade still running would go on changing the alpha that is set next.
        TweenHandle::KillAll(look);
        look->SetAlpha(1);
        look->Object().SetActive(look == &Look(newState));
    }
    UpdateTextOutline(newState);
}

void LevelButtonView::UpdateState(LevelState newState, int level) {
    UpdateState(newState);
    UpdateText(level);
}

void LevelButtonView::UpdateStateWithAnim(LevelState newState, bool isAnimBig) {
    TriggerAnim(isAnimBig);
    _curState = newState;
    // The new look is made transparent before it is activated, so it fades in from nothing.
    Look(newState).SetAlpha(0);
    Look(newState).Object().SetActive(true);
    Look(newState).Fade(1, durationAppear);
    if (_preState != newState)
        Look(_preState).Fade(0, durationDisappear).OnComplete(Weak(this, &LevelButtonView::DisablePreState));
    UpdateTextOutline(newState);
}

void LevelButtonView::TriggerAnim(bool isAnimBig) {
    if (anim) anim->SetTrigger(isAnimBig ? "shake" : "scale");
}

// Restores full alpha for the look's next use. The look stays active if it has become the current
// one again during the fade.
void LevelButtonView::DisablePreState() {
    Look(_preState).SetAlpha(1);
    Look(_preState).Object().SetActive(_preState == _curState);
    _preState = _curState;
}
