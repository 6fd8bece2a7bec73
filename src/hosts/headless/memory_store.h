#pragma once

#include <functional>

#include "engine/storage/key_value_store.h"

/// A store that lasts as long as its object, which may be longer than a run.
class MemoryStore : public KeyValueStore {
public:
    std::optional<std::string> Read(std::string_view key) const override {
        const auto entry = entries.find(key);
        return entry == entries.end() ? std::nullopt : std::optional(entry->second);
    }

    Entries ReadRange(std::string_view prefix, size_t limit) const override {
        return RangeOf(entries, prefix, limit);
    }

    bool Write(const Batch& batch) override {
        ++writeCount;
        if (failsWrite && failsWrite(writeCount)) return false;
        for (const auto& [key, value] : batch) {
            if (value) {
                entries[key] = *value;
            } else {
                entries.erase(key);
            }
        }
        return true;
    }

    std::map<std::string, std::string, std::less<>> entries;
    int writeCount = 0;
    /// Asked with the number of each write, from 1.
    std::function<bool(int)> failsWrite;
};
