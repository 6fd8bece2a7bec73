#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"

/// The area that the game draws in, and how it wants to be drawn. Screen positions are in pixels from the
/// bottom left; a host that letterboxes leaves its bars out.
class Screen {
public:
    static Screen& Current() { return PerRun<Screen>(); }

    Vec2 Size() const { return _size; }
    float Aspect() const { return _size.x / _size.y; }
    /// The part that no notch or system bar covers.
    Rect SafeArea() const { return _safeArea; }
    float Dpi() const { return _dpi; }

    /// The host calls it before the first frame and whenever one of the values changes.
    void Configure(Vec2 size, Rect safeArea, float dpi) {
        if (size == _size && safeArea == _safeArea && dpi == _dpi) return;
        _size = size;
        _safeArea = safeArea;
        _dpi = dpi;
        onChanged.Raise();
    }

    Event<> onChanged;

    // Set by the game, followed by the host.
    int targetFrameRate = 60;
    bool verticalSync = true;
    /// The rendered resolution over the screen's, at most 1.
    float renderScale = 1;

private:
    Vec2 _size{540, 1170};
    Rect _safeArea{{0, 0}, {540, 1170}};
    float _dpi = 200;
};
