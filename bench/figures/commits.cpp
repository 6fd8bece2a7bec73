// What it costs to commit the board each time it comes to rest, on the storage of the desktop game.
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/board/play/hexa_game_manager.h"
#include "game/flow/game_master.h"
#include "support/meters.h"
#include "support/scenes.h"
#include "support/temporary_folder.h"

namespace {

void SettleCommits(benchmark::State& state) {
    constexpr int SETTLES = 100;
    using Clock = std::chrono::steady_clock;
    std::vector<double> processor;
    std::vector<double> wall;
    while (state.KeepRunning()) {
        const TemporaryFolder home;
        Harness game;
        game.UseHomeFolder(home.path, true);
        OpenBusiestBoard(game);
        for (int settle = 0; settle < SETTLES; ++settle) {
            // What a settle changes: the board with its scores, and so the whole record.
            GameMaster::Instance()->GetUserProfile().AddCoins(1);
            HexaGameManager::Instance()->SaveFieldAndStack(true);
            const double start = ThreadSeconds();
            const Clock::time_point began = Clock::now();
            game.Frames();
            processor.push_back((ThreadSeconds() - start) * 1000);
            wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        }
    }
    state.counters["commit_frame_p99_ms"] = Percentile(processor, 0.99);
    state.counters["commit_frame_wall_p99_ms"] = Percentile(wall, 0.99);
    state.counters["commit_frame_wall_median_ms"] = Percentile(wall, 0.5);
}
BENCHMARK(SettleCommits)->Iterations(3);

}  // namespace
