#pragma once

#include <functional>
#include <utility>

#include "engine/core/main_thread_queue.h"
#include "services/local/online/local_database.h"

/// The local database, whose answers come `frames` frames later than its own, as a distant server's do. What
/// it is asked is carried out at once, as the local database does.
class LateDatabase : public Database {
public:
    int frames = 0;

    void Write(const std::vector<Change>& changes, std::function<void(bool)> done) override {
        _local.Write(changes, Later(std::move(done)));
    }
    void Get(const DatabasePath& path, Answer<std::string> done) override {
        _local.Get(path, Later(std::move(done)));
    }
    void GetLast(const DatabasePath& path, std::string_view orderBy, size_t limit,
                 Answer<std::vector<Child>> done) override {
        _local.GetLast(path, orderBy, limit, Later(std::move(done)));
    }

private:
    template <class Answered>
    std::function<void(Answered)> Later(std::function<void(Answered)> done) const {
        if (!done) return done;
        return [frames = frames, done = std::move(done)](Answered answer) {
            After(frames, [done, answer = std::move(answer)] { done(answer); });
        };
    }

    static void After(int frames, Action action) {
        if (frames <= 0) return action();
        MainThreadQueue::Post([frames, action = std::move(action)] { After(frames - 1, action); });
    }

    LocalDatabase _local;
};
