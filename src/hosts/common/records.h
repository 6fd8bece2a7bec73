/*
 * Keeps the contents of a key-value store in a sorted map, with one function to read a record and
 * one to apply a batch of changes.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/key_value_store.h"

/// What a store holds, in memory.
using Records = std::map<std::string, std::string, std::less<>>;

inline std::optional<std::string> Find(const Records& records, std::string_view key) {
    const auto record = records.find(key);
    return record == records.end() ? std::nullopt : std::optional(record->second);
}

inline void Apply(const KeyValueStore::Batch& batch, Records& records) {
    for (const auto& [key, value] : batch) {
        // A key without a value is a deletion; erasing a key that is not there does nothing.
        if (value) {
            records[key] = *value;
        } else {
            records.erase(key);
        }
    }
}
