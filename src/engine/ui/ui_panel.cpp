/*
 * Fades panels in and out and keeps a per-run list of views to find them by. One number from 0 to
 * 1, _shown, drives both opacity and scale, and a change of direction starts from its present
 * value. Show activates the object before the fade, while FinishHiding deactivates it after.
 */
#include "engine/ui/ui_panel.h"

#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/tweens.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"

namespace {

struct Views {
    std::vector<Handle<UIView>> list;
};

}  // namespace

void UIPanel::Show(bool instant) {
    // A repeated call starts nothing new. If a hide is cut short at 0.4, the panel goes on from
    // 0.4 to 1 and does not jump.
    if (!std::exchange(_visible, true)) {
        _transition.Kill();
        Pose(_shown);
        Object().Get<CanvasGroup>()->blocksPointer = true;
        Object().SetActive(true);
        _transition = Tweens::Value(this, _shown, 1, showSeconds, [this](float shown) { Pose(shown); })
                          .SetEase(Ease::Linear)
                          .OnComplete([this] { onShown.Raise(); });
    }
    // Outside the branch, so that an instant call also reaches a transition started by an earlier
    // one.
    if (instant) _transition.Kill(true);
}

void UIPanel::Hide(bool instant) {
    if (std::exchange(_visible, false)) {
        _transition.Kill();
        Object().Get<CanvasGroup>()->blocksPointer = false;
        _transition = Tweens::Value(this, _shown, 0, hideSeconds, [this](float shown) { Pose(shown); })
                          .SetEase(Ease::Linear)
                          .OnComplete([this] { FinishHiding(); });
    }
    if (instant) _transition.Kill(true);
}

void UIPanel::FinishHiding() {
    // Comes before the event, so listeners find the panel inactive.
    Object().SetActive(false);
    onHidden.Raise();
}

void UIPanel::Pose(float shown) {
    _shown = shown;
    Object().Get<CanvasGroup>()->SetAlpha(Evaluate(Ease::OutCubic, shown));
    // OutBack passes its end value before it settles, so the container briefly grows beyond full
    // size.
    if (container) container->SetLocalScale(Vec3(glm::mix(0.7f, 1.0f, Evaluate(Ease::OutBack, shown))));
}

UIView* UIView::Find(std::string_view category, std::string_view name) {
    for (const Handle<UIView>& view : PerRun<Views>().list) {
        // Handles of destroyed views stay in the list and are skipped. Among equal names, the view
        // that woke first wins.
        if (view && view->_category == category && view->Object().name == name) return view.Get();
    }
    return nullptr;
}

void UIView::Awake() {
    UIPanel::Awake();
    PerRun<Views>().list.emplace_back(this);
}
