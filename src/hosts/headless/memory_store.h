#pragma once

#include <functional>

#include "hosts/common/map_store.h"

/// A store that lasts as long as its object, which may be longer than a run.
class MemoryStore : public MapStore {
public:
    bool Write(const Batch& batch) override {
        ++writeCount;
        if (failsWrite && failsWrite(writeCount)) return false;
        Apply(batch, entries);
        return true;
    }

    Map entries;
    int writeCount = 0;
    /// Asked with the number of each write, from 1.
    std::function<bool(int)> failsWrite;

private:
    const Map& Contents() const override { return entries; }
};
