/*
 * Turns the browser's touch, mouse and key events into the game's pointer and keys. The callbacks
 * are static and get this object back as their user data, so it must stay alive at the same
 * address while events can arrive. Touch and mouse meet in Point, while keys go straight to the
 * input.
 */
#include "hosts/web/web_input.h"

#include <span>
#include <string_view>

namespace {

PointerPhase PhaseOf(int type) {
    switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
        case EMSCRIPTEN_EVENT_MOUSEDOWN: return PointerPhase::Down;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
        case EMSCRIPTEN_EVENT_MOUSEMOVE: return PointerPhase::Move;
        case EMSCRIPTEN_EVENT_TOUCHEND:
        case EMSCRIPTEN_EVENT_MOUSEUP: return PointerPhase::Up;
        // A cancelled touch ends here.
        default: return PointerPhase::Cancel;
    }
}

}  // namespace

WebInput::WebInput(const char* canvas, const Presenter& presenter) : _presenter(presenter) {
    emscripten_set_touchstart_callback(canvas, this, false, OnTouch);
    // The browser sends a touch's later events to the element where it began, so the canvas is
    // enough even when the finger slides off it.
    emscripten_set_touchmove_callback(canvas, this, false, OnTouch);
    emscripten_set_touchend_callback(canvas, this, false, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, false, OnTouch);
    emscripten_set_mousedown_callback(canvas, this, false, OnMouse);
    // A drag may leave the page and end outside it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnKey);
}

EM_BOOL WebInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    const PointerPhase phase = PhaseOf(type);
    for (const EmscriptenTouchPoint& touch :
         std::span(event->touches, static_cast<size_t>(event->numTouches))) {
        // The list also holds fingers that rest unchanged on the screen, to which this event's
        // phase does not apply.
        if (!touch.isChanged) continue;
        // A finger is adopted only while no pointer is down. If finger 0 is dragging when finger 1
        // lands, the identifier stays 0 and finger 1's events are dropped, even after finger 0
        // lifts.
        if (phase == PointerPhase::Down && !Input::Current().IsPointerDown())
            input._finger = touch.identifier;
        if (input._finger == touch.identifier) input.Point(phase, touch.clientX, touch.clientY);
    }
    // Taking a touch keeps the browser from scrolling, zooming or making up mouse events for it.
    return phase != PointerPhase::Cancel;
}

EM_BOOL WebInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    // Browsers report button 0 for moves too, so those pass whether or not a button is held, while
    // presses and releases of other buttons are ignored.
    if (event->button == 0)
        static_cast<WebInput*>(self)->Point(PhaseOf(type), event->clientX, event->clientY);
    // Else a press would take the focus from the hidden text field.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL WebInput::OnKey(int type, const EmscriptenKeyboardEvent* event, void* /*self*/) {
    const std::string_view key = event->key;
    // Repeats are dropped, so a key that is held gives one press and one release.
    if (!event->repeat && (key == "Escape" || key == "ArrowUp"))
        Input::Current().SendKey(key == "Escape" ? Key::Back : Key::UpArrow,
                                 type == EMSCRIPTEN_EVENT_KEYDOWN);
    // The browser still handles the key itself, so typing goes on working.
    return false;
}

void WebInput::Point(PointerPhase phase, long x, long y) const {
    // Events come in CSS pixels, the presenter takes canvas pixels: at a density of 2, a click at
    // (100, 50) is passed on as (200, 100).
    Input::Current().SendPointer(phase, _presenter.ToScreen(Vec2(x, y) * density));
}
