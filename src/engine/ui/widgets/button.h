#pragma once

#include "engine/animation/tween_handle.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"

/// A control that can be tapped. Tests and the driver know it by its object's name.
class Button : public Component, public PointerHandler {
public:
    /// Its own flag and those of all canvas groups above it.
    bool IsInteractable() const;
    /// A button with a canvas group fades while it is not.
    void SetInteractable(bool interactable);
    /// What a tap does.
    void OnClick() override;

    void Awake() override;
    void OnDisable() override { Sink(false); }
    void OnPointerDown(const PointerEvent& /*event*/) override { Sink(IsInteractable()); }
    void OnPointerUp(const PointerEvent& /*event*/) override { Sink(false); }

    Event<> onClick;
    /// What sinks under the finger.
    Handle<RectTransform> face;
    float depth = 10;

private:
    void Sink(bool down);

    bool _interactable = true;
    bool _down = false;
};

/// A value from 0 to 1 that something else shows: a progress bar, or the knob of a switch.
class Slider : public Component {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    TweenHandle TweenTo(float value, float seconds);

    void Awake() override { onValueChanged.Raise(_value); }

    Event<float> onValueChanged;

private:
    float _value = 0;
};
