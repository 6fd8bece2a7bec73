#pragma once

#include <optional>

#include <emscripten/html5.h>

#include "engine/core/input.h"
#include "engine/core/math.h"
#include "hosts/common/presenter.h"

/// Makes the first finger on the canvas, or the mouse, the game's pointer. It lasts as long as the page.
class WebInput {
public:
    WebInput(const char* canvas, const Presenter& presenter);

    /// The canvas's pixels to one CSS pixel.
    Vec2 density{1};

private:
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);

    void Point(PointerPhase phase, long x, long y) const;

    const Presenter& _presenter;
    std::optional<long> _finger;
};
