/*
 * One program in two roles. Keep() sets up a Keeper for the whole soak and prints its tally, while
 * Play() runs a single Soak and writes its news to standard output. In that second role traces and
 * errors go to standard error, which keeps them out of the news. Exceptions from both roles end in
 * main() as a message and exit code 1; wrong usage gives 2.
 */
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/json.h"
#include "hosts/native/paths.h"
#include "soak/keep/keeper.h"
#include "soak/keep/news.h"
#include "soak/play/soak.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* USAGE =
    "usage: cellvane-soak SEED MINUTES FOLDER [--trace]   plays a device on the storage in FOLDER\n"
    "       cellvane-soak --play SEED FOLDER FRAMES [--trace]   one process of it\n";
constexpr const char* SCREENSHOT = "soak.png";

/// The last screen, for whoever looks into a failure.
void Describe(Soak& soak, const fs::path& folder, bool withScreenshot) {
    // A failure may come while no game is running, and then there is no state to ask for.
    if (!soak.game.runtime) return;
    nlohmann::json state = soak.game.State();
    state.erase("board");
    fmt::print(stderr, "{}\n", DumpJson(state));
    if (withScreenshot) soak.game.TakeScreenshot().SavePng((folder / SCREENSHOT).string());
}

// Goes around the buffers of stdio: when this returns the line has left the process, so a SIGKILL
// right after it cannot lose it.
void WriteLine(const std::string& line) {
    const std::string text = line + '\n';
    for (size_t written = 0; written < text.size();) {
        // write() may take only a part: if 4 of 10 bytes went out, the next round starts at the
        // fifth.
        const ssize_t wrote = write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (wrote <= 0) throw std::runtime_error("the keeper is gone");
        written += wrote;
    }
}

int Play(uint64_t seed, const fs::path& folder, int64_t frames, bool traces) {
    Soak soak(seed, folder);
    soak.game.recordsLog = !traces;
    soak.report = WriteLine;
    // SIGKILL cannot be caught, so no destructor or last save runs and the storage stays as the
    // latest write left it.
    soak.die = [] { raise(SIGKILL); };
    soak.beforeLastStart = [] {
        WriteLine(News::LastStart());
        char answer = 0;
        // Blocks until a byte arrives. A closed input gives 0 and ends the run.
        if (read(STDIN_FILENO, &answer, 1) != 1) throw std::runtime_error("the keeper is gone");
    };
    const Subscription trace = soak.onStep.Subscribe([&](const std::string& step) {
        if (traces) fmt::print(stderr, "[{:.2f}] {}\n", soak.game.clock.real, step);
    });
    try {
        soak.Run(frames);
    } catch (const std::exception&) {
        // Has to happen here, while `soak` still exists; main() only sees the message.
        Describe(soak, folder, traces);
        throw;
    }
    return 0;
}

int Keep(uint64_t seed, int64_t minutes, const fs::path& folder, bool traces) {
    // The link names the running binary, whatever the working directory or the path it was started
    // by.
    Keeper keeper(seed, folder, fs::read_symlink("/proc/self/exe"));
    keeper.traces = traces;
    try {
        keeper.Run(minutes * 60 * Harness::FRAMES_PER_SECOND);
    } catch (const std::exception&) {
        // Play() saves a screenshot only when it traces. Without overwriting, one left by an
        // earlier run would make the copy throw.
        if (traces && fs::exists(folder / SCREENSHOT))
            fs::copy_file(folder / SCREENSHOT, "build/soak.png", fs::copy_options::overwrite_existing);
        throw;
    }
    for (const auto& [what, count] : keeper.tally) fmt::print("{}\t{}\n", what, count);
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> words(argv + 1, argv + argc);
    // The flag counts only as the last word, and is dropped before the words are counted: `--play
    // 7 dir 600 --trace` leaves four.
    const bool traces = !words.empty() && words.back() == "--trace";
    if (traces) words.pop_back();
    RequireShippedData();
    if (words.size() == 4 && words[0] == "--play")
        return Play(std::stoull(words[1]), words[2], std::stoll(words[3]), traces);
    if (words.size() == 3) return Keep(std::stoull(words[0]), std::stoll(words[1]), words[2], traces);
    fmt::print(stderr, USAGE);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "cellvane-soak: {}\n", error.what());
    return 1;
}
