/*
 * Answers lookups and prefix queries from the sorted map that a subclass supplies through
 * Contents, and offers it Apply to carry a batch of changes into such a map.
 */
#include "hosts/common/map_store.h"

std::optional<std::string> MapStore::Read(std::string_view key) const {
    const Map& entries = Contents();
    const auto entry = entries.find(key);
    return entry == entries.end() ? std::nullopt : std::optional(entry->second);
}

// Walks backwards from the end of the range, so the limit keeps the highest keys: of "ab1", "ab2"
// and "ab3", the prefix "ab" with a limit of 2 gives "ab3", then "ab2".
KeyValueStore::Entries MapStore::ReadRange(std::string_view prefix, size_t limit) const {
    const Map& entries = Contents();
    // The first key beyond the range is the prefix, counted up by one.
    std::string beyond(prefix.substr(0, prefix.find_last_not_of('\xFF') + 1));
    if (!beyond.empty()) ++beyond.back();
    const auto first = entries.lower_bound(prefix);
    // Nothing remains of a prefix that is empty or all 0xFF bytes, and the range then runs to the
    // end of the map.
    auto entry = beyond.empty() ? entries.end() : entries.lower_bound(beyond);
    Entries range;
    while (entry != first && range.size() < limit) range.emplace_back(*--entry);
    return range;
}

void MapStore::Apply(const Batch& batch, Map& contents) {
    for (const auto& [key, value] : batch) {
        // An entry without a value deletes its key, while an empty string is stored like any other
        // value.
        if (value) {
            contents[key] = *value;
        } else {
            contents.erase(key);
        }
    }
}
