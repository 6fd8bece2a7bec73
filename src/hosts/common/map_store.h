#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/key_value_store.h"

/// The base of a store that answers reads from memory.
class MapStore : public KeyValueStore {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    std::optional<std::string> Read(std::string_view key) const override;
    Entries ReadRange(std::string_view prefix, size_t limit) const override;

protected:
    /// All that the store holds now.
    virtual const Map& Contents() const = 0;
    static void Apply(const Batch& batch, Map& contents);
};
