#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/renderer.h"

/// The part of a surface that the game takes: all of it, unless it is wider than 3:4 or narrower than 9:21.
Rect Letterbox(Vec2 surface);

/// Shows the frames of the current run on a surface whose GL context is current, and skips those that would
/// look like the last.
class Presenter {
public:
    /// Throws when the renderer cannot be made.
    Presenter();

    /// Tells the game its screen. `safeArea` is in pixels of the surface, from the bottom left.
    void Resize(Vec2 surface, Rect safeArea, float dpi);
    /// From pixels of the surface, counted from the top left, to the game's screen.
    Vec2 ToScreen(Vec2 position) const;

    /// Draws the last frame if it needs drawing, and answers whether it did.
    bool Present();
    /// The surface has lost its picture.
    void Invalidate() { _stale = true; }

    /// Nothing is drawn between these two.
    void OnContextLost() { _renderer.reset(); }
    void OnContextRestored();

private:
    std::optional<Renderer> _renderer;
    DrawList _painted;
    DrawList _shown;
    Vec2 _surface{0};
    Rect _viewport;
    float _scale = 1;
    bool _hasNewFrame = false;
    bool _stale = true;
    Subscription _draw;
};
