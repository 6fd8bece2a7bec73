#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/key_value_store.h"
#include "services/database/database.h"

/// A JSON tree on a key-value store that other processes write to as well. Each leaf is an entry of its own,
/// under its path, and so is each line of the index, so writers of different values never share a key and
/// need no lock. Everything here throws std::exception on a path or a text that does not fit.
class JsonTree {
public:
    /// The one key that children can be ordered by.
    static constexpr std::string_view INDEXED_KEY = "s";

    explicit JsonTree(KeyValueStore& store) : _store(store) {}

    /// In one batch.
    void Write(const std::vector<Database::Change>& changes);
    /// The JSON text of the value; empty when there is none.
    std::string Get(const DatabasePath& path) const;
    /// Reads no more children than it returns. One that cannot be read is left out.
    std::vector<Database::Child> GetLast(const DatabasePath& path, size_t limit) const;

private:
    void Remove(const DatabasePath& path, KeyValueStore::Batch& batch) const;

    KeyValueStore& _store;
};
