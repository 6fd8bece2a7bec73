/*
 * Plays many attempts at once by forking worker processes that share memory with the parent.
 * PlayAttempts maps an array for the results and one counter, the workers draw indices from the
 * counter until none are left, and the parent waits for all of them before it copies the results
 * out. A single failed attempt makes the whole call throw.
 */
#include "levels/report/attempts.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "levels/play/autoplay.h"

namespace {

/// Values that stay shared with the processes forked later.
template <class T>
auto MakeShared(size_t count) {
    const size_t bytes = count * sizeof(T);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    std::uninitialized_value_construct_n(static_cast<T*>(memory), count);
    // munmap needs the size again, so the deleter carries it. It runs no destructors, which suits
    // plain values alone.
    const auto unmap = [bytes](T* values) { munmap(values, bytes); };
    return std::unique_ptr<T[], decltype(unmap)>(static_cast<T*>(memory), unmap);
}

/// Runs `work` in that many child processes. False when any of them failed.
template <class Work>
bool RunInProcesses(int count, Work work) {
    // A child inherits a copy of any unwritten output and could print it a second time.
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        // fork gives 0 in the child, which goes on to the work. The parent loops on, also with the
        // -1 of a failed fork, which counts as a failure below.
        if (children.emplace_back(fork()) != 0) continue;
        try {
            work();
            // Leaves without running the exit handlers and static destructors that belong to the
            // parent.
            _exit(0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(1);
        }
    }
    bool succeeded = true;
    for (const pid_t child : children) {
        int status = 0;
        // With &= each child is waited for even after one has failed. The test for child > 0 comes
        // first because waitpid(-1) would take any child.
        succeeded &= child > 0 && waitpid(child, &status, 0) == child && status == 0;
    }
    return succeeded;
}

}  // namespace

Attempt PlayAttempt(const LevelFolder& folder, Attempt attempt) try {
    Harness game;
    game.seed = attempt.seed;
    OpenLevel(game, attempt.level, folder);
    while (PlayOneDrop(game)) ++attempt.drops;
    attempt.won = HasPassed(game, attempt.level);
    return attempt;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("level {}, seed {}, after {} drops: {}", attempt.level, attempt.seed,
                                         attempt.drops, error.what()));
}

std::vector<Attempt> PlayAttempts(const LevelFolder& folder, const std::vector<Attempt>& attempts, int jobs) {
    // mmap refuses a length of 0.
    if (attempts.empty()) return {};
    const auto played = MakeShared<Attempt>(attempts.size());
    const auto taken = MakeShared<std::atomic<size_t>>(1);
    const bool succeeded = RunInProcesses(jobs, [&] {
        // The atomic step hands each index to one process, and the result goes to the same index,
        // so the order of the results does not depend on who finishes first.
        for (size_t i; (i = taken[0]++) < attempts.size();) played[i] = PlayAttempt(folder, attempts[i]);
    });
    if (!succeeded) throw std::runtime_error("not every attempt could be played");
    return {played.get(), played.get() + attempts.size()};
}
