/*
 * Opens the game's SDL window with an OpenGL ES 3 context and converts between window coordinates
 * and pixels. The constructor starts SDL's video before it creates the window, and the destructor
 * takes everything down in reverse. Sizes are read from SDL at each call, so nothing has to be
 * updated when the window is resized.
 */
#include "hosts/desktop/window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <stb/stb_image.h>

namespace {

constexpr Vec2 PHONE{540, 1170};

void StartVideo() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Cellvane");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());
    // With no display SDL falls back on these by itself, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Someone who names one of these drivers in the environment has asked for an unseen run, so
    // that is let through.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("there is no display");
    // SDL may begin with text input switched on, and the game asks for it through ShowKeyboard
    // when it wants text.
    SDL_StopTextInput();
}

Vec2Int SizeThatFits() {
    constexpr float SHARE_OF_DISPLAY = 0.9f;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return PHONE;
    // On a usable area of 1920 by 1040 the room is 3.2 across and 0.8 down; the smaller one wins
    // and gives a window of 432 by 936.
    const Vec2 room = Vec2(usable.w, usable.h) * SHARE_OF_DISPLAY / PHONE;
    return glm::round(PHONE * std::min(room.x, room.y));
}

}  // namespace

Window::Window() {
    StartVideo();
    // The first try asks for four samples per pixel, and the second does without multisampling for
    // drivers that cannot offer it.
    if (!Open(4) && !Open(0))
        throw std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(_window, 180, 320);
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

bool Window::Open(int samples) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    const Vec2Int size = SizeThatFits();
    _window = SDL_CreateWindow("Cellvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    // The window's pixel format is settled at its creation, so another try with other samples
    // needs a new window.
    if (_window && !_context) SDL_DestroyWindow(_window);
    return _context != nullptr;
}

Vec2 Window::SizeInPixels() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

Vec2 Window::ToPixels(int x, int y) const {
    Vec2Int size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // If a window of 432 by 936 has a surface of 864 by 1872, the point (100, 50) becomes (200,
    // 100). The lower bound of 1 keeps an empty window from dividing by zero.
    return Vec2(x, y) * SizeInPixels() / Vec2(glm::max(size, 1));
}

float Window::Dpi() const {
    // The window stands for a phone, whatever its real size.
    constexpr float PHONE_HEIGHT_INCHES = 5.3f;
    return SizeInPixels().y / PHONE_HEIGHT_INCHES;
}

void Window::SetIcon(std::string_view png) const {
    Vec2Int size;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                            static_cast<int>(png.size()), &size.x, &size.y, nullptr, 4);
    if (!pixels) return;
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    // SDL copies the icon here. The surface only borrows the decoded pixels, so they are freed
    // after it.
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
    stbi_image_free(pixels);
}

void Window::SetVerticalSync(bool on) {
    const int interval = on ? 1 : 0;
    // The interval starts at -1, which matches neither setting, so the first call always reaches
    // SDL; later calls do so only on a change.
    if (std::exchange(_swapInterval, interval) != interval) SDL_GL_SetSwapInterval(interval);
}

void Window::Swap() const {
    SDL_GL_SwapWindow(_window);
}
