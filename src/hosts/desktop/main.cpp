#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include <SDL.h>

#include "hosts/desktop/desktop_host.h"
#include "hosts/native/paths.h"

namespace {

/// Without a display a message box could not be answered, and a box that nobody answers would keep the
/// game from exiting.
bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy"))
        return false;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* display = std::getenv(variable);
        if (display && *display) return true;
    }
    return false;
}

/// One line on the standard error, and the same in a box for whoever started the game from a menu.
void Tell(const std::string& line) {
    std::fprintf(stderr, "cellvane: %s\n", line.c_str());
    if (HasDisplay())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Cellvane cannot start", line.c_str(), nullptr);
}

}  // namespace

int main() try {
    RequireShippedData();
    DesktopHost(DesktopHost::DefaultHome()).Run();
    return 0;
} catch (const std::exception& error) {
    Tell(error.what());
    return 1;
}
