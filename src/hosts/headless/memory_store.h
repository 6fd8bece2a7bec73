#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "hosts/common/map_store.h"

/// A store that lasts as long as its object, which may be longer than a run.
class MemoryStore : public MapStore {
public:
    bool Write(const Batch& batch) override {
        ++writeCount;
        if (failsWrite && failsWrite(writeCount)) return false;
        if (refusesKey &&
            std::ranges::any_of(batch, [this](const auto& change) { return refusesKey(change.first); }))
            return false;
        Apply(batch, entries);
        return true;
    }
    void WhenLasting(Action action) override {
        if (keepsLastingBack) {
            notLastingYet.push_back(std::move(action));
        } else {
            action();
        }
    }

    Map entries;
    int writeCount = 0;
    /// Asked with the number of each write, from 1.
    std::function<bool(int)> failsWrite;
    /// Asked with each key that a write changes; one that it refuses fails the whole write. So a save refuses
    /// the game's records while the services, which on a phone keep theirs elsewhere, still write.
    std::function<bool(std::string_view)> refusesKey;
    /// Whether writes last later, as a browser's do; what waits for them is kept here until then.
    bool keepsLastingBack = false;
    std::vector<Action> notLastingYet;

private:
    const Map& Contents() const override { return entries; }
};
