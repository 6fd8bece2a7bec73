// The desktop game as a process, beside a bare window.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/meters.h"
#include "support/scenes.h"
#include "support/temporary_folder.h"
#include "window/readings.h"

namespace fs = std::filesystem;

namespace {

/// The runs of one of the programs in window/.
struct Runs {
    // The folder is taken by value because the argument array needs characters that are not const.
    void Add(const char* name, std::string folder) {
        // The program must lie in the same directory as the benchmark's own executable.
        std::string program = fs::read_symlink("/proc/self/exe").replace_filename(name);
        const std::array<char*, 3> arguments{program.data(), folder.data(), nullptr};
        // The start is taken here and the end in the child, so the difference includes creating
        // the process and loading it.
        const double start = Readings::Now();
        pid_t child = 0;
        int status = 0;
        // Waiting for the child to exit comes before loading, since it writes its readings late in
        // its run. A status other than 0 covers both a failing exit code and death by a signal.
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || status != 0)
            throw std::runtime_error(program + " has failed");
        const Readings readings = Readings::Load(folder);
        milliseconds.push_back((readings.shownAt - start) * 1000);
        megabytes.push_back(readings.peakMegabytes);
    }

    std::vector<double> milliseconds;
    std::vector<double> megabytes;
};

void StartUp(benchmark::State& state) {
    // The figures are then the same with a display and without. Set these to measure on real devices.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The last argument, 0, keeps a value that is already set. The children get both variables
    // through `environ`.
    setenv("ALSOFT_DRIVERS", "null", 0);
    const TemporaryFolder home;
    {
        // The harness prepares the folder that the programs are given, and the block destroys it
        // before the first of them starts.
        Harness game;
        game.UseHomeFolder(home.path);
        OpenHome(game, LATE_LEVEL);
        game.Quit();
    }
    Runs bare;
    Runs game;
    // Taking turns lets a slow change in the machine's load weigh on both programs alike.
    while (state.KeepRunning()) {
        bare.Add("cellvane-bench-bare", home.path);
        game.Add("cellvane-bench-game", home.path);
    }
    const double bareTime = state.counters["start_baseline_ms"] = Percentile(bare.milliseconds, 0.5);
    const double gameTime = state.counters["start_ms"] = Percentile(game.milliseconds, 0.5);
    const double bareMemory = state.counters["memory_baseline_mb"] = Percentile(bare.megabytes, 0.5);
    state.counters["start_ratio"] = gameTime / bareTime;
    state.counters["memory_over_baseline_mb"] = Percentile(game.megabytes, 0.5) - bareMemory;
}
BENCHMARK(StartUp)->Iterations(7);

}  // namespace
