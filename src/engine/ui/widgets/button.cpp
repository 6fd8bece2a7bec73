/*
 * Turns presses into a tap event and a sinking face, and keeps a slider's value. Whether a button
 * responds is worked out anew at each call from its own flag and the canvas groups above it, so
 * nothing has to be passed down when a parent group changes.
 */
#include "engine/ui/widgets/button.h"

#include <utility>

#include "engine/animation/tweens.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

bool Button::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && !group->interactable) return false;
        if (group && group->ignoreParentGroups) break;
    }
    return _interactable && IsActiveAndEnabled();
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (auto* group = Object().Get<CanvasGroup>()) group->SetAlpha(interactable ? 1 : 0.45f);
}

void Button::OnClick() {
    if (IsInteractable()) onClick.Raise();
}

void Button::Awake() {
    Object().Get<RectTransform>()->raycastTarget = true;
}

void Button::Sink(bool down) {
    // Only a change of state moves the face, so a release followed by a disabling lifts it once,
    // not twice.
    if (std::exchange(_down, down) != down && face)
        face->SetAnchoredPosition(face->AnchoredPosition() + Vec2(0, down ? -depth : depth));
}

void Slider::SetValue(float value) {
    _value = Clamp01(value);
    onValueChanged.Raise(_value);
}

TweenHandle Slider::TweenTo(float value, float seconds) {
    TweenHandle::KillAll(this);
    return Tweens::Property(*this, &Slider::Value, &Slider::SetValue, value, seconds);
}
