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
///
/// What is read and written is bounded, so that no value from another device can exhaust the stack or the
/// memory. A write that would pass a bound is refused whole. A leaf that lies past one, which only another
/// program can have stored, is skipped with a log line when it is read, as is one whose text is not a leaf's.
class JsonTree {
public:
    /// The one key that children can be ordered by.
    static constexpr std::string_view INDEXED_KEY = "s";

    /// Segments in the path of a leaf, counted from the root. A value read is never nested deeper.
    static constexpr size_t MAX_DEPTH = 64;
    /// Bytes in the path of a leaf.
    static constexpr size_t MAX_PATH_LENGTH = 1024;
    /// Bytes in the JSON text of one leaf.
    static constexpr size_t MAX_LEAF_LENGTH = 64 * 1024;
    /// Bytes in the JSON text of a change, and in the paths and texts of the leaves of a value read. A read
    /// past it fails.
    static constexpr size_t MAX_VALUE_LENGTH = 1024 * 1024;
    /// Leaves of a value read. A read past it fails.
    static constexpr size_t MAX_LEAVES = 10'000;

    explicit JsonTree(KeyValueStore& store) : _store(store) {}

    /// In one batch, which no other writer comes between: the numbers that a change keeps higher or adds to
    /// are those stored at that moment.
    void Write(const std::vector<Database::Change>& changes);
    /// The JSON text of the value; empty when there is none.
    std::string Get(const DatabasePath& path) const;
    /// Reads no more children than it returns. One that cannot be read is left out.
    std::vector<Database::Child> GetLast(const DatabasePath& path, size_t limit) const;

private:
    KeyValueStore::Batch Plan(const std::vector<Database::Change>& changes) const;
    /// The change's text, with its numbers brought together with the stored ones.
    std::string Resolved(const Database::Change& change) const;
    void Remove(const DatabasePath& path, KeyValueStore::Batch& batch) const;

    KeyValueStore& _store;
};
