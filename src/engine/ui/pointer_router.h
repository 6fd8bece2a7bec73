#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

struct PointerEvent {
    /// In screen pixels.
    Vec2 position{0};
    /// Since the last drag event, in canvas units.
    Vec2 delta{0};
    /// The press has ended without the player letting go.
    bool cancelled = false;
};

/// Implemented by a component that takes presses on its object and on all below it.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Every move of the press, however small.
    virtual void OnPointerMove(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnClick() {}
};

/// Implemented by a component that takes over a press once it has moved some way. All on one object hear it.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// Hears the back button while its object, or one below it, is what covers the middle of the screen.
class BackTarget : public Component {
public:
    Event<> onBack;
};

/// Takes the pointer and the back button to the handlers of the canvas that it stands on.
class PointerRouter : public Component {
public:
    void Awake() override;

private:
    void Route(PointerPhase phase, Vec2 position);
    void Move(const PointerEvent& event);
    void Release(const PointerEvent& event);
    void GoBack();
    void TellDragHandlers(void (DragHandler::*notify)(const PointerEvent&), const PointerEvent& event);
    template <class Handler>
    SceneObject* HandlerAt(Vec2 position) const;

    Handle<SceneObject> _pressed;
    Handle<SceneObject> _dragged;
    Vec2 _last{0};
    bool _dragging = false;
};
