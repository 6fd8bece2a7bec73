#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/core/weak.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_router.h"

// Small components that only pass something on to what a scene binds to them.

/// Gives an animation's events somewhere to go.
class AnimCatcher : public Component {
public:
    /// An index without an action does nothing.
    void AnimTriggerEvent(int index);
    void PlaySFX(std::string_view name);

    std::vector<Action> triggerEvents;
};

/// The close button of a top bar, with a guard of its own.
class TopGroupController : public Component {
public:
    void OnBtnClosePressed() { Spawn(Close()); }

    Event<> onCloseBtnPressed;

private:
    Task<> Close();

    bool _lockButton = false;
};

/// Reports a value that rises while its rectangle is held, and falls back afterwards.
class HoldingCheck : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& /*event*/) override { _buttonPressed = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { _buttonPressed = false; }
    void Update() override;

    Event<float> onHoldFloat;
    float speed = 1;
    Curve holdCurve;

private:
    float _currentVal = 0;
    bool _buttonPressed = false;
};

/// Resets and sets a trigger on each of the animators that is there.
void Retrigger(const std::vector<Handle<Animator>>& animators, std::string_view triggerName);
