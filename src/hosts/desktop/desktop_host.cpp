/*
 * Joins the SDL window, the storage and the device to one run of the game. Run takes events from
 * SDL, hands them to Receive, and then lets Frame advance the game and swap the window when
 * something was drawn. Events reach the game as pointer, key and text input, or as pauses, resumes
 * and resizes.
 */
#include "hosts/desktop/desktop_host.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include <SDL.h>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/storage/set_aside.h"
#include "hosts/native/paths.h"

using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;

namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_UP: return Key::UpArrow;
        default: return std::nullopt;
    }
}

}  // namespace

DesktopHost::DesktopHost(const std::filesystem::path& home)
    : _store(home / SAVE_FILE, SqliteStore::Access::Exclusive, SqliteStore::Outlasts::PowerCut),
      _onlineRecords(home / ONLINE_FILE, SqliteStore::Access::Shared, SqliteStore::Outlasts::PowerCut),
      _log(home),
      _lineLog(home),
      _data({ShippedData()}) {
    // The line log, the screen size and the notice about a store that was set aside are all in
    // place before Start.
    _run.runtime.Provide<LineLog>(_lineLog);
    _window.SetIcon(_data.Read("icon.png").value_or(""));
    FitWindow();
    if (const auto& aside = _store.KeptAside()) {
        SetAside::Tell({_store.LostOnlyTheLastChanges() ? SetAside::Loss::LastChanges : SetAside::Loss::All,
                        PlaceForPeople(*aside, std::getenv("HOME"))});
    }
    _run.Start();
}

std::filesystem::path DesktopHost::DefaultHome() {
    return UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")) / "Quendal" / "Cellvane";
}

void DesktopHost::Run() {
    steady_clock::time_point last = steady_clock::now();
    while (!_run.runtime.IsQuitting()) {
        SDL_Event event;
        if (_run.runtime.IsInBackground()) {
            // A signal does not end an endless wait.
            constexpr int LONGEST_WAIT_MILLISECONDS = 250;
            // The null argument leaves the event in the queue, so the polling loop below still
            // receives it.
            SDL_WaitEventTimeout(nullptr, LONGEST_WAIT_MILLISECONDS);
            // Time spent in the background is dropped here, or the first frame after it would be
            // told that all of it had passed.
            last = steady_clock::now();
        }
        while (!_run.runtime.IsQuitting() && SDL_PollEvent(&event)) Receive(event);
        // An event just handled may have paused the game, so this is asked again before a frame is
        // run.
        if (_run.runtime.IsInBackground()) continue;

        const steady_clock::time_point now = steady_clock::now();
        const bool drawn = Frame(Seconds(now - last).count());
        last = now;

        Seconds period(_run.FramePeriod());
        // Waking a little early leaves the pace to the display, where oversleeping would miss its beat.
        if (drawn && Screen::Current().verticalSync) period *= 0.9;
        // The wait counts from the start of the frame, so the work of the frame is part of the
        // period. With a period of 20 ms, cut to 18 by the display's pace, a frame that took 5 ms
        // sleeps for 13.
        std::this_thread::sleep_until(now + period);
    }
}

bool DesktopHost::Frame(double seconds) {
    _http.Poll();
    // When nothing was drawn the back buffer holds no new picture, so it must not be swapped in.
    if (!_run.Frame(seconds)) return false;
    _window.SetVerticalSync(Screen::Current().verticalSync);
    _window.Swap();
    return true;
}

void DesktopHost::Receive(const SDL_Event& event) {
    Input& input = Input::Current();
    const auto point = [&](PointerPhase phase, int x, int y) {
        // Mouse events come in window coordinates, which become pixels of the surface and then a
        // place on the game's screen.
        input.SendPointer(phase, _run.presenter->ToScreen(_window.ToPixels(x, y)));
    };
    switch (event.type) {
        case SDL_QUIT: _run.runtime.Quit(); break;
        case SDL_WINDOWEVENT: Receive(event.window); break;
        case SDL_MOUSEMOTION: point(PointerPhase::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            point(event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up, event.button.x,
                  event.button.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Holding a key down makes the system repeat it. Only Backspace passes these repeats
            // on, so a held Escape goes back once while a held Backspace goes on deleting.
            if (const auto key = KeyOf(event.key.keysym.sym);
                key && (!event.key.repeat || key == Key::Backspace))
                input.SendKey(*key, event.key.state == SDL_PRESSED);
            break;
        case SDL_TEXTINPUT: input.onText.Raise(event.text.text); break;
        default: break;
    }
}

void DesktopHost::Receive(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: FitWindow(); break;
        // The window system wants the picture again though the game has not changed, so the next
        // Present must not skip it.
        case SDL_WINDOWEVENT_EXPOSED: _run.presenter->Invalidate(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::Current().CancelPointer(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _run.runtime.Pause(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _run.Resume(); break;
        default: break;
    }
}

void DesktopHost::FitWindow() {
    const Vec2 size = _window.SizeInPixels();
    // A desktop window has no notch or rounded corners to avoid, so the whole surface is given as
    // the safe area.
    _run.presenter->Resize(size, {Vec2(0), size}, _window.Dpi());
}
