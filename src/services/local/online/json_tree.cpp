#include "services/local/online/json_tree.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace {

using nlohmann::json;

constexpr char SEPARATOR = DatabasePath::SEPARATOR;

std::string LeafKey(const DatabasePath& path) {
    if (!path.IsValid()) throw std::invalid_argument("the path is not valid");
    return "tree/" + path.Text();
}

/// No path holds two separators in a row, so one node's index never reaches into another's.
std::string IndexPrefix(std::string_view nodeKey) {
    return fmt::format("index/{}//", nodeKey);
}

/// The line of the index for the leaf "node/child/s", if it is such a leaf. Lines sort as their numbers do.
std::optional<std::string> IndexKey(std::string_view leafKey, std::string_view value) {
    const size_t last = leafKey.rfind(SEPARATOR);
    if (leafKey.substr(last + 1) != JsonTree::INDEXED_KEY) return std::nullopt;
    const size_t child = leafKey.rfind(SEPARATOR, last - 1);
    int64_t number = 0;
    const char* end = value.data() + value.size();
    const std::from_chars_result read = std::from_chars(value.data(), end, number);
    if (child == std::string_view::npos || read.ec != std::errc() || read.ptr != end) return std::nullopt;
    const uint64_t rank = static_cast<uint64_t>(number) ^ (uint64_t{1} << 63);
    return fmt::format("{}{:016x}{}", IndexPrefix(leafKey.substr(0, child)), rank,
                       leafKey.substr(child, last - child));
}

void Insert(const DatabasePath& path, const json& value, KeyValueStore::Batch& batch) {
    if (value.is_structured() && !value.empty()) {
        for (const auto& member : value.items()) Insert(path.Child(member.key()), member.value(), batch);
    } else if (!value.is_null()) {
        const std::string key = LeafKey(path);
        const std::string text = DumpJson(value);
        batch[key] = text;
        if (const auto line = IndexKey(key, text)) batch[*line] = "";
    }
}

/// Leaves know only their paths, so an object whose keys count up from 0 is taken for an array.
void RestoreArrays(json& value) {
    if (!value.is_object() || value.empty()) return;
    for (json& member : value) RestoreArrays(member);
    json array = json::array();
    while (value.contains(std::to_string(array.size()))) array.push_back(value[std::to_string(array.size())]);
    if (array.size() == value.size()) value = std::move(array);
}

}  // namespace

void JsonTree::Write(const std::vector<Database::Change>& changes) {
    KeyValueStore::Batch batch;
    for (const Database::Change& change : changes) Remove(change.path, batch);
    for (const Database::Change& change : changes) Insert(change.path, ParseJson(change.json), batch);
    if (!_store.Write(batch)) throw std::runtime_error("the store cannot be written");
}

void JsonTree::Remove(const DatabasePath& path, KeyValueStore::Batch& batch) const {
    const auto removeLeaf = [&batch](const std::string& key, const std::string& text) {
        batch[key] = std::nullopt;
        if (const auto line = IndexKey(key, text)) batch[*line] = std::nullopt;
    };
    std::string key = LeafKey(path);
    for (const auto& [below, text] : _store.ReadRange(key + SEPARATOR)) removeLeaf(below, text);
    // A leaf above the path has to make way too.
    for (; key.find(SEPARATOR) != std::string::npos; key.resize(key.rfind(SEPARATOR))) {
        if (const auto text = _store.Read(key)) removeLeaf(key, *text);
    }
}

std::string JsonTree::Get(const DatabasePath& path) const {
    const std::string key = LeafKey(path);
    json value;
    for (const auto& [below, text] : _store.ReadRange(key + SEPARATOR)) {
        json* node = &value;
        for (size_t at = key.size(); at != std::string::npos;) {
            const size_t next = below.find(SEPARATOR, at + 1);
            node = &(*node)[below.substr(at + 1, next - at - 1)];
            at = next;
        }
        *node = ParseJson(text);
    }
    if (value.is_null()) return _store.Read(key).value_or("");
    RestoreArrays(value);
    return DumpJson(value);
}

std::vector<Database::Child> JsonTree::GetLast(const DatabasePath& path, size_t limit) const {
    std::vector<Database::Child> children;
    for (const auto& entry : _store.ReadRange(IndexPrefix(LeafKey(path)), limit)) {
        const std::string& line = entry.first;
        const std::string key = line.substr(line.rfind(SEPARATOR) + 1);
        try {
            // Two devices that write one child at the same moment can leave a line behind.
            const std::string leafKey = LeafKey(path.Child(key).Child(INDEXED_KEY));
            if (IndexKey(leafKey, _store.Read(leafKey).value_or("")) == line)
                children.push_back({key, Get(path.Child(key))});
        } catch (const std::exception& error) {
            Log::Warning("[Database] A child of {} cannot be read: {}", path.Text(), error.what());
        }
    }
    std::reverse(children.begin(), children.end());
    return children;
}
