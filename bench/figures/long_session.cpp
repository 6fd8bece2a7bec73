// Two hundred levels in one run of the game, with home, popups and ads between them.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "levels/play/autoplay.h"
#include "levels/play/way_in.h"
#include "support/meters.h"
#include "support/scenes.h"

namespace {

/// Without what only the harness keeps.
double GameHeapMegabytes(Harness& game) {
    game.TakeEvents();
    // New containers are assigned because clearing the old ones could leave their capacity on the
    // heap.
    game.log.lines = decltype(game.log.lines)();
    game.device.vibrations = decltype(game.device.vibrations)();
    return HeapMegabytes();
}

void LongSession(benchmark::State& state) {
    constexpr int WARM_LEVELS = 20;
    constexpr double SECONDS_FOR_A_LIFE = 3600;
    Harness game;
    OpenHome(game, 2);
    const uint64_t firstFrame = Time::FrameCount();
    const double start = ThreadSeconds();
    double warmHeap = 0;
    // One harness lives through the whole loop, so each iteration is another level of the same
    // session. `played` is 1 in the first iteration, so the warm heap is read once the 20th level
    // is over.
    for (int played = 1; state.KeepRunning(); ++played) {
        game.Pause();
        game.Skip(SECONDS_FOR_A_LIFE);
        game.Resume();
        EnterLevel(game);
        while (PlayOneDrop(game)) {
        }
        if (played == WARM_LEVELS) warmHeap = GameHeapMegabytes(game);
    }
    const auto frames = static_cast<double>(Time::FrameCount() - firstFrame);
    state.counters["headless_us_per_frame"] = (ThreadSeconds() - start) / frames * 1e6;
    state.counters["memory_growth_mb"] = GameHeapMegabytes(game) - warmHeap;
    // This is game time, from the frames run since home, not the time the benchmark took: 216000
    // frames at 60 a second would be one hour.
    state.counters["session_hours"] = frames / Harness::FRAMES_PER_SECOND / 3600;
    state.counters["session_level_reached"] = game.State().level;
}
// With fewer than 20 iterations, `warmHeap` stays 0 and the growth is the whole heap.
BENCHMARK(LongSession)->Iterations(200);

}  // namespace
