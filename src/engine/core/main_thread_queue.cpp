/*
 * Collects actions under a lock and runs them once a frame on the main thread. Post() and Share()
 * reach the queue through PerRun, which takes no lock, so a worker calls Enqueue() on a pointer it
 * was given.
 */
#include "engine/core/main_thread_queue.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

struct MainThreadQueue::Owner {
    std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
    Subscription tick =
        Runtime::Current().On(FramePhase::MainThreadQueue).Subscribe([this] { queue->RunPosted(); });
};

void MainThreadQueue::Post(Action action) {
    PerRun<Owner>().queue->Enqueue(std::move(action));
}

std::shared_ptr<MainThreadQueue> MainThreadQueue::Share() {
    return PerRun<Owner>().queue;
}

void MainThreadQueue::Enqueue(Action action) {
    const std::lock_guard lock(_mutex);
    _posted.push_back(std::move(action));
}

void MainThreadQueue::RunPosted() {
    {
        const std::lock_guard lock(_mutex);
        // The actions run outside the lock, so they can post without deadlock; what they post
        // lands in the emptied `_posted`.
        _running.swap(_posted);
    }
    for (const Action& action : _running) {
        try {
            action();
        } catch (...) {
            Log::CurrentException("a posted action");
        }
    }
    _running.clear();
}
