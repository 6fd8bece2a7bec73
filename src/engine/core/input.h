#pragma once

#include <bitset>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"

enum class PointerPhase {
    Down,
    Move,
    Up,
    Cancel  ///< the press has ended without the player letting go: it must trigger nothing
};

enum class Key { Back, Backspace, Enter, UpArrow, Count };

/// The one pointer and the keyboard. The host feeds it between frames, and the events are raised at once.
/// Going to the background cancels a press.
class Input {
public:
    Input();
    static Input& Current() { return PerRun<Input>(); }

    /// In screen pixels from the bottom left.
    Vec2 PointerPosition() const { return _position; }
    bool IsPointerDown() const { return _down; }
    bool IsHeld(Key key) const { return _held[static_cast<size_t>(key)]; }

    /// Events that do not fit the pointer's state, such as a move with no press, are dropped.
    void SendPointer(PointerPhase phase, Vec2 position);
    void CancelPointer() { SendPointer(PointerPhase::Cancel, _position); }
    void SendKey(Key key, bool down);

    Event<PointerPhase, Vec2> onPointer;
    Event<Key> onKeyDown;
    /// Typed text in UTF-8; the host raises it.
    Event<std::string_view> onText;

private:
    Vec2 _position{0};
    bool _down = false;
    std::bitset<static_cast<size_t>(Key::Count)> _held;
    Subscription _focus;
};
