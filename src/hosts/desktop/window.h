#pragma once

#include <string_view>

#include "engine/core/math.h"

struct SDL_Window;

/// A resizable portrait window that fits the display, with its OpenGL ES 3 context current.
class Window {
public:
    /// Throws when there is no display, or no such context.
    Window();
    ~Window();
    Window(const Window&) = delete;

    Vec2 SizeInPixels() const;
    /// From the coordinates of mouse events, which a dense screen scales.
    Vec2 ToPixels(int x, int y) const;
    float Dpi() const;

    void SetIcon(std::string_view png) const;
    void SetVerticalSync(bool on);
    void Swap() const;

private:
    bool Open(int samples);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _swapInterval = -1;
};
