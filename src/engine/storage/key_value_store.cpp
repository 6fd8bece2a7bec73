#include "engine/storage/key_value_store.h"

KeyValueStore::Entries KeyValueStore::RangeOf(const std::map<std::string, std::string, std::less<>>& entries,
                                              std::string_view prefix, size_t limit) {
    // The first key beyond the range is the prefix, counted up by one.
    std::string beyond(prefix.substr(0, prefix.find_last_not_of('\xFF') + 1));
    if (!beyond.empty()) ++beyond.back();
    const auto first = entries.lower_bound(prefix);
    auto entry = beyond.empty() ? entries.end() : entries.lower_bound(beyond);
    Entries range;
    while (entry != first && range.size() < limit) range.emplace_back(*--entry);
    return range;
}
