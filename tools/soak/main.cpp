#include <cstdio>
#include <exception>
#include <string>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "hosts/native/paths.h"
#include "soak/play/soak.h"

namespace {

constexpr const char* USAGE = "usage: cellvane-soak SEED MINUTES [--trace]\n";

/// The last screen, for whoever looks into a failure.
void Describe(Soak& soak, bool withScreenshot) {
    if (!soak.game.runtime) return;
    nlohmann::json state = soak.game.State();
    state.erase("board");
    fmt::print(stderr, "{}\n", DumpJson(state));
    if (withScreenshot) soak.game.TakeScreenshot().SavePng("build/soak.png");
}

}  // namespace

int main(int argc, char** argv) try {
    const bool traces = argc == 4 && std::string(argv[3]) == "--trace";
    if (argc != 3 && !traces) {
        fmt::print(stderr, USAGE);
        return 2;
    }
    RequireShippedData();
    Soak soak(std::stoull(argv[1]));
    soak.game.recordsLog = !traces;
    const Subscription trace = soak.onStep.Subscribe([&](const std::string& step) {
        if (traces) fmt::print(stderr, "[{:.2f}] {}\n", soak.game.clock.real, step);
    });
    try {
        soak.Run(std::stoll(argv[2]) * 60 * Harness::FRAMES_PER_SECOND);
    } catch (const std::exception&) {
        Describe(soak, traces);
        throw;
    }
    for (const auto& [what, count] : soak.tally) fmt::print("{}\t{}\n", what, count);
} catch (const std::exception& error) {
    fmt::print(stderr, "cellvane-soak: {}\n", error.what());
    return 1;
}
