/*
 * Turns raw pointer input into presses, clicks and drags for the components under the pointer. A
 * press looks up its press handler and its drag handler separately, and both stay the targets
 * wherever the pointer goes. Once the pointer has moved far enough, the drag takes the press away
 * from the press handler, so no click follows.
 */
#include "engine/ui/pointer_router.h"

#include <utility>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

void PointerRouter::Awake() {
    Listen(Input::Current().onPointer, &PointerRouter::Route);
    Listen(Input::Current().onKeyDown, [this](Key key) {
        if (key == Key::Back) GoBack();
    });
}

template <class Handler>
SceneObject* PointerRouter::HandlerAt(Vec2 position) const {
    const Canvas& canvas = *Object().Get<Canvas>();
    SceneObject* object = canvas.HitTest(canvas.ScreenToCanvas(position));
    while (object && !object->Get<Handler>()) object = object->Parent();
    return object;
}

void PointerRouter::Route(PointerPhase phase, Vec2 position) {
    // _last changes only on a press and on drag moves, so small moves add up: two moves of 10
    // units the same way give a delta of 20, which passes the threshold of 18.
    const PointerEvent event{position, (position - _last) / Object().Get<Canvas>()->PixelsPerUnit(),
                             phase == PointerPhase::Cancel};
    if (phase == PointerPhase::Move) return Move(event);
    if (phase != PointerPhase::Down) return Release(event);
    _last = position;
    _pressed = HandlerAt<PointerHandler>(position);
    _dragged = HandlerAt<DragHandler>(position);
    if (_pressed) _pressed->Get<PointerHandler>()->OnPointerDown({position});
}

void PointerRouter::Move(const PointerEvent& event) {
    constexpr float DRAG_THRESHOLD = 18;
    if (_dragged && !_dragging && glm::length(event.delta) > DRAG_THRESHOLD) {
        _dragging = true;
        // Cleared before the call, so that the release finds no press and cannot click. The
        // handler hears a cancelled release instead.
        if (const auto pressed = std::exchange(_pressed, nullptr))
            pressed->Get<PointerHandler>()->OnPointerUp({event.position, {}, true});
        TellDragHandlers(&DragHandler::OnBeginDrag, event);
    }
    if (_pressed) _pressed->Get<PointerHandler>()->OnPointerMove(event);
    if (!_dragging) return;
    _last = event.position;
    TellDragHandlers(&DragHandler::OnDrag, event);
}

void PointerRouter::Release(const PointerEvent& event) {
    if (std::exchange(_dragging, false)) TellDragHandlers(&DragHandler::OnEndDrag, event);
    const auto pressed = std::exchange(_pressed, nullptr);
    if (!pressed) return;
    PointerHandler& handler = *pressed->Get<PointerHandler>();
    // Decided before OnPointerUp, which may change what lies under the pointer. The handle is
    // tested again before OnClick, as the object may be gone by then.
    const bool clicked = !event.cancelled && HandlerAt<PointerHandler>(event.position) == pressed.Get();
    handler.OnPointerUp(event);
    if (clicked && pressed) handler.OnClick();
}

void PointerRouter::GoBack() {
    if (const SceneObject* target = HandlerAt<BackTarget>(Screen::Current().Size() / 2.0f))
        target->Get<BackTarget>()->onBack.Raise();
}

void PointerRouter::TellDragHandlers(void (DragHandler::*notify)(const PointerEvent&),
                                     const PointerEvent& event) {
    // The handle and the count are read anew on each turn, because a handler may destroy the
    // object or change its components.
    for (size_t i = 0; _dragged && i < _dragged->Components().size(); ++i) {
        if (auto* handler = dynamic_cast<DragHandler*>(_dragged->Components()[i].get()))
            (handler->*notify)(event);
    }
}
