/*
 * Animates a climb in two stages. StartProgressBarAnim fills the slider, lighting nodes as it
 * passes them, and its completion starts the board scroll. During the scroll ResetPosition counts
 * whole steps, and UpdateMiniState reuses the lowest of the four nodes as the new top one by
 * advancing `_buttonIndex`. When the scroll ends, control goes back to the logic's
 * OnCompletedScroll. `_litCount` and `_scrolledCount` are not set back, so one instance carries
 * out one climb.
 */
#include "game/screens/map/level_group_view.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/core/weak.h"
#include "engine/scene/scene_object.h"
#include "game/screens/map/level_group.h"

void LevelGroupView::SetupContent() {
    for (int i = 0; i < NUMBER_OF_BUTTON; ++i) {
        if (const LevelButton* record = logic->GetKeyByIndex(i)) Node(i).Initialize(*record);
    }
}

void LevelGroupView::StartProgressBarAnim(int scrollCount) {
    _scrollNumber = scrollCount;
    // One level fills the slider to 0.45 and three or more fill it to 1. A count of zero or less
    // starts nothing.
    if (scrollCount > 0)
        SLiderAnim(SLIDER_STATES[std::min(scrollCount, NUMBER_OF_BUTTON - 1)], progressbarDuration);
}

void LevelGroupView::SLiderAnim(float targetValue, float time) {
    slider->TweenTo(targetValue, time)
        .SetEase(Ease::InQuad)
        .OnUpdate(Weak(this, &LevelGroupView::UpdateProgressBarAnim))
        .OnComplete(Weak(this, &LevelGroupView::StartAnim));
}

void LevelGroupView::UpdateProgressBarAnim() {
    // Counting starts at 1 because the lowest node is already lit. The loop lights several nodes
    // if one frame passes them all, and the bound keeps the index inside SLIDER_STATES.
    for (;
         _litCount < std::min(_scrollNumber, NUMBER_OF_BUTTON) && slider->Value() >= SLIDER_STATES[_litCount];
         ++_litCount) {
        logic->ChangeToCurrentState(logic->GetKeyByIndex(_litCount)->Level, _litCount, true, false);
    }
}

void LevelGroupView::ResetProgressBarAnim(float time, Ease ease) {
    slider->TweenTo(SLIDER_STATES[0], time).SetEase(ease);
}

void LevelGroupView::StartAnim() {
    constexpr float SECONDS_PER_LEVEL = 0.22f;
    // With the default scrollDuration, three levels take 1 + 3 * 0.22 = 1.66 seconds.
    _duration = scrollDuration + static_cast<float>(_scrollNumber) * SECONDS_PER_LEVEL;
    StartScrolling();
}

void LevelGroupView::StartScrolling() {
    // The board moves down one offset per level: two levels end at 4100 - 800 = 3300.
    const Vec2 end(0, START_POSITION - BUTTON_OFFSET * static_cast<float>(_scrollNumber));
    _levelBoardTween = Tweens::Property(*levelBoard, &RectTransform::AnchoredPosition,
                                        &RectTransform::SetAnchoredPosition, end, _duration)
                           .OnUpdate(Weak(this, &LevelGroupView::ResetPosition))
                           .OnComplete(Weak(this, [this] { Spawn(logic->OnCompletedScroll()); }));
    // A short climb lowers the slider during the whole scroll. From four levels up it stays full
    // until three steps remain, when ResetPosition lowers it.
    if (_scrollNumber < NUMBER_OF_BUTTON) ResetProgressBarAnim(_duration, Ease::OutQuad);
}

void LevelGroupView::ResetPosition() {
    // A unit short of a whole step, so that rounding cannot lose the last one.
    const int passed =
        static_cast<int>((START_POSITION - levelBoard->AnchoredPosition().y + 1) / BUTTON_OFFSET);
    // A slow frame can cover several steps, and each needs its own node moved. At y = 3300, 801 /
    // 400 gives 2 steps passed.
    while (_scrolledCount < passed) {
        ++_scrolledCount;
        UpdateMiniState();
        if (_scrollNumber - _scrolledCount == NUMBER_OF_BUTTON - 1)
            ResetProgressBarAnim(GetRemainingTime(), Ease::OutQuad);
    }
}

void LevelGroupView::UpdateMiniState() {
    // Must run before `_buttonIndex` advances, while offset 0 is still the leaving node. With
    // cachedLevel at 5, that node becomes level 9 and cachedLevel becomes 6.
    logic->OnCompleteMiniScroll(LevelGroup::cachedLevel()++ + NUMBER_OF_BUTTON);
    // With four or more steps left, the node's new level lies below the goal, so this animates
    // just the nodes that were drawn as reached.
    if (_scrollNumber - _scrolledCount >= NUMBER_OF_BUTTON) TriggerAnimScale(0, false);
    UpdateButtonPos(_buttonIndex);
    _buttonIndex = (_buttonIndex + 1) % NUMBER_OF_BUTTON;
}

void LevelGroupView::UpdateCurrentState(LevelState state, int offset, bool isAnim, bool isAnimBig) {
    if (isAnim) return Node(offset).UpdateStateWithAnim(state, isAnimBig);
    Node(offset).UpdateState(state);
}

void LevelGroupView::UpdateButtonPos(int index) {
    constexpr float FADE_IN = 0.3f;
    const SceneObject& node = levelButtons.at(index)->Object();
    auto& rect = *node.Get<RectTransform>();
    // Four offsets of 400 lift the node by 1600, to one step above the other three.
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y + BUTTON_OFFSET * NUMBER_OF_BUTTON});
    if (auto* group = node.Get<CanvasGroup>()) {
        group->SetAlpha(0);
        group->Fade(1, FADE_IN);
    }
}

void LevelGroupView::PlayEffect() {
    if (vfxReachState) vfxReachState->Play();
}
