/*
 * Keeps the state of the pointer and keys, and updates it before raising an event, so listeners
 * read current values. Losing focus cancels a press and releases the held keys.
 */
#include "engine/core/input.h"

Input::Input()
    : _focus(Runtime::Current().onFocus.Subscribe([this](bool focused) {
          if (focused) return;
          CancelPointer();
          _held.reset();
      })) {}

void Input::SendPointer(PointerPhase phase, Vec2 position) {
    // A second Down is dropped during a press, as are Move, Up and Cancel without one.
    if ((phase == PointerPhase::Down) == _down) return;
    _position = position;
    _down = phase == PointerPhase::Down || phase == PointerPhase::Move;
    onPointer.Raise(phase, position);
}

void Input::SendKey(Key key, bool down) {
    _held[static_cast<size_t>(key)] = down;
    if (down) onKeyDown.Raise(key);
}
