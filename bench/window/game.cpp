// The desktop game on a prepared save: timed to home, then taken into its level for the peak of memory.
#include "game/flow/game.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "hosts/desktop/desktop_host.h"
#include "window/readings.h"

namespace {

/// Counts for as long as a frame may, which leaves the fixed waits out and all the work in. Answers whether
/// it has drawn.
bool RunFrame(DesktopHost& host) {
    const bool drawn = host.Frame(FrameClock::MAX_FRAME);
    // With no display to hold them back, unfinished frames would pile up in the driver's memory.
    glFinish();
    return drawn;
}

Game& RunUntil(DesktopHost& host, Game::State state) {
    constexpr int MOST_FRAMES = 600;
    for (int frame = 0; frame < MOST_FRAMES; ++frame) {
        const bool drawn = RunFrame(host);
        Game* game = World::Current().Find<Game>();
        if (drawn && game && game->GetState() == state && !game->IsChangingState()) return *game;
    }
    throw std::runtime_error("the game does not get to its screen");
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("usage: cellvane-bench-game FOLDER");
    DesktopHost host(argv[1]);
    Game& game = RunUntil(host, Game::State::HOME);
    const double shownAt = Readings::Now();

    game.RestartLevel(true);
    RunUntil(host, Game::State::RUNNING);
    constexpr int FRAMES_IN_LEVEL = 30;
    for (int frame = 0; frame < FRAMES_IN_LEVEL; ++frame) RunFrame(host);
    Readings::Save(argv[1], shownAt);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
