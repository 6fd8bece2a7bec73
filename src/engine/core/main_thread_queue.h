#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/weak.h"

/// Runs actions on the frame loop, in posting order, never inside the call that posts them. An action
/// posted by another action runs on the next frame.
class MainThreadQueue {
public:
    /// Posts from the main thread.
    static void Post(Action action);
    /// This run's queue, for a worker thread to keep. What it is given after the run has ended never runs.
    static std::shared_ptr<MainThreadQueue> Share();

    /// Posts from any thread.
    void Enqueue(Action action);

private:
    struct Owner;

    void RunPosted();

    std::mutex _mutex;
    std::vector<Action> _posted;
    std::vector<Action> _running;
};
