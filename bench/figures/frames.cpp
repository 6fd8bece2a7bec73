// What a frame costs while the most is going on, and while nothing is.
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/drawable.h"
#include "levels/play/way_in.h"
#include "support/meters.h"
#include "support/scenes.h"

namespace {

/// The first seconds of the chain, before it has thinned the board out.
constexpr int BUSY_FRAMES = 5 * Harness::FRAMES_PER_SECOND;

/// Does all that a host with a screen does in a frame, short of the GL calls.
class PaintedFrames {
public:
    explicit PaintedFrames(Harness& game) : _game(game) {
        PaintFrame(_painted);
        PaintFrame(_shown);
    }

    /// Runs a frame, and answers whether it would be drawn.
    bool Next() {
        _game.Frames();
        PaintFrame(_painted);
        if (_painted == _shown) return false;
        std::swap(_painted, _shown);
        return true;
    }

private:
    Harness& _game;
    DrawList _painted;
    DrawList _shown;
};

void BusyFrames(benchmark::State& state) {
    std::vector<double> milliseconds;
    while (state.KeepRunning()) {
        Harness game;
        OpenBusiestBoard(game);
        PaintedFrames frames(game);
        SetOffChain(game);
        for (int frame = 0; frame < BUSY_FRAMES; ++frame) {
            const double start = ThreadSeconds();
            frames.Next();
            milliseconds.push_back((ThreadSeconds() - start) * 1000);
        }
        if (game.IsAtRest()) throw std::runtime_error("the busiest board's chain has ended early");
    }
    state.counters["frame_p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["frame_median_ms"] = Percentile(milliseconds, 0.5);
}
BENCHMARK(BusyFrames)->Iterations(20);

void DrawCalls(benchmark::State& state) {
    int most = 0;
    const auto watch = [&](Harness& game) {
        for (int frame = 0; frame < BUSY_FRAMES; ++frame) {
            game.Frames();
            most = std::max(most, game.Paint().DrawCalls());
        }
    };
    while (state.KeepRunning()) {
        Harness game;
        OpenHome(game, LATE_LEVEL);
        watch(game);
        game.Tap("Shop");
        watch(game);
        OpenBusiestBoard(game);
        SetOffChain(game);
        watch(game);
    }
    state.counters["draw_calls"] = most;
}
BENCHMARK(DrawCalls)->Iterations(1);

/// The worst of several levels, since each kind of lock has a life of its own.
void IdleFrames(benchmark::State& state) {
    constexpr int IDLE_FRAMES = 600;
    size_t mostAllocations = 0;
    int mostDrawn = 0;
    while (state.KeepRunning()) {
        for (int level = 10; level <= 100; level += 10) {
            Harness game;
            OpenHome(game, level);
            EnterLevel(game);
            // Sparks fade for a moment after the game takes input again.
            game.Wait(2000);
            PaintedFrames frames(game);
            const size_t before = AllocationCount();
            int drawn = 0;
            for (int frame = 0; frame < IDLE_FRAMES; ++frame) drawn += frames.Next() ? 1 : 0;
            mostAllocations = std::max(mostAllocations, AllocationCount() - before);
            mostDrawn = std::max(mostDrawn, drawn);
        }
    }
    state.counters["idle_allocations"] = static_cast<double>(mostAllocations);
    state.counters["idle_frames_drawn"] = mostDrawn;
}
BENCHMARK(IdleFrames)->Iterations(1);

}  // namespace
