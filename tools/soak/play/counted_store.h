#pragma once

#include <cstdint>
#include <functional>

#include "engine/storage/key_value_store.h"

/// The device's storage as the game sees it, counting the writes that it takes.
class CountedStore : public KeyValueStore {
public:
    explicit CountedStore(KeyValueStore& store) : _store(store) {}

    std::optional<std::string> Read(std::string_view key) const override { return _store.Read(key); }
    Entries ReadRange(std::string_view prefix, size_t limit) const override {
        return _store.ReadRange(prefix, limit);
    }
    bool Write(const Batch& batch) override {
        if (beforeWrite) beforeWrite();
        const bool written = _store.Write(batch);
        _written += written;
        if (written && afterWrite) afterWrite();
        return written;
    }

    int64_t Written() const { return _written; }

    /// Runs before each write reaches the storage, while the game holds what it is about to store.
    std::function<void()> beforeWrite;
    /// Runs once a write is on the storage, before the game hears that it is.
    std::function<void()> afterWrite;

private:
    KeyValueStore& _store;
    int64_t _written = 0;
};
