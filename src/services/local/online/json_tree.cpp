#include "services/local/online/json_tree.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace {

using nlohmann::json;

constexpr char SEPARATOR = DatabasePath::SEPARATOR;

constexpr std::string_view TREE = "tree/";

size_t DepthOf(std::string_view pathText) {
    return static_cast<size_t>(std::count(pathText.begin(), pathText.end(), SEPARATOR)) + 1;
}

bool FitsBounds(std::string_view pathText) {
    return pathText.size() <= JsonTree::MAX_PATH_LENGTH && DepthOf(pathText) <= JsonTree::MAX_DEPTH;
}

std::string LeafKey(const DatabasePath& path) {
    if (!path.IsValid()) throw std::invalid_argument("the path is not valid");
    if (!FitsBounds(path.Text())) throw std::length_error("the path is too deep or too long");
    return fmt::format("{}{}", TREE, path.Text());
}

/// The whole number in a leaf's text, read as the game reads one, or nothing.
std::optional<int64_t> NumberIn(std::string_view text) {
    try {
        return WholeNumberOf(ParseJson(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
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
    if (child == std::string_view::npos) return std::nullopt;
    // Ordered by the number that a reader of the entry takes, so that a fraction is no reason to leave it
    // out.
    const std::optional<int64_t> number = NumberIn(value);
    if (!number) return std::nullopt;
    const uint64_t rank = static_cast<uint64_t>(*number) ^ (uint64_t{1} << 63);
    return fmt::format("{}{:016x}{}", IndexPrefix(leafKey.substr(0, child)), rank,
                       leafKey.substr(child, last - child));
}

void Insert(const DatabasePath& path, const json& value, KeyValueStore::Batch& batch) {
    if (value.is_structured() && !value.empty()) {
        for (const auto& member : value.items()) Insert(path.Child(member.key()), member.value(), batch);
    } else if (!value.is_null()) {
        const std::string key = LeafKey(path);
        const std::string text = DumpJson(value);
        if (text.size() > JsonTree::MAX_LEAF_LENGTH) throw std::length_error("a leaf is too long");
        batch[key] = text;
        if (const auto line = IndexKey(key, text)) batch[*line] = "";
    }
}

/// Nothing when the leaf lies past the bounds. Leaves are never nested, so one that is stands for nesting
/// past them.
std::optional<json> ReadLeaf(std::string_view leafKey, std::string_view text) {
    if (!FitsBounds(leafKey.substr(TREE.size())) || text.size() > JsonTree::MAX_LEAF_LENGTH)
        return std::nullopt;
    json leaf = ParseJson(text);
    if (leaf.is_structured() && !leaf.empty()) return std::nullopt;
    return leaf;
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
    if (!_store.Update([&] { return Plan(changes); }))
        throw std::runtime_error("the store cannot be written");
}

KeyValueStore::Batch JsonTree::Plan(const std::vector<Database::Change>& changes) const {
    std::vector<std::string> texts;
    for (const Database::Change& change : changes) {
        if (change.json.size() > MAX_VALUE_LENGTH) throw std::length_error("a change is too long");
        texts.push_back(Resolved(change));
    }
    KeyValueStore::Batch batch;
    for (const Database::Change& change : changes) Remove(change.path, batch);
    for (size_t at = 0; at < changes.size(); ++at) Insert(changes[at].path, ParseJson(texts[at]), batch);
    return batch;
}

std::string JsonTree::Resolved(const Database::Change& change) const {
    if (change.keepHigher.empty() && change.add.empty()) return change.json;
    json value = ParseJson(change.json);
    // Numbers are read as the game reads them, so that what a device holds of a stored amount is what is
    // added to.
    const auto stored = [&](const std::string& member) -> std::optional<int64_t> {
        return NumberIn(
            Get(member.empty() ? change.path : DatabasePath::Parse(change.path.Text() + SEPARATOR + member)));
    };
    const auto numberAt = [&value](const std::string& member) -> json* {
        const json::json_pointer pointer(member.empty() ? "" : "/" + member);
        json* field = value.contains(pointer) ? &value[pointer] : nullptr;
        return field && WholeNumberOf(*field) ? field : nullptr;
    };
    for (const std::string& member : change.keepHigher) {
        json* field = numberAt(member);
        const std::optional<int64_t> held = field ? stored(member) : std::nullopt;
        if (held && *held > *WholeNumberOf(*field)) *field = *held;
    }
    for (const std::string& member : change.add) {
        if (json* field = numberAt(member)) {
            const int64_t written = *WholeNumberOf(*field);
            const int64_t held = stored(member).value_or(0);
            // What another program stored can lie near the bounds, where the sum would not fit.
            using Limits = std::numeric_limits<int64_t>;
            int64_t sum = 0;
            if (held > 0 && written > Limits::max() - held) {
                sum = Limits::max();
            } else if (held >= 0 || written >= Limits::min() - held) {
                sum = std::max<int64_t>(0, written + held);
            }
            *field = sum;
        }
    }
    return DumpJson(value);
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
    const KeyValueStore::Entries below = _store.ReadRange(key + SEPARATOR, MAX_LEAVES + 1);
    if (below.size() > MAX_LEAVES) throw std::length_error("the value has too many leaves");
    json value;
    size_t length = 0;
    size_t skipped = 0;
    for (const auto& [leafKey, text] : below) {
        std::optional<json> leaf = ReadLeaf(leafKey, text);
        if (!leaf) {
            ++skipped;
            continue;
        }
        length += leafKey.size() + text.size();
        if (length > MAX_VALUE_LENGTH) throw std::length_error("the value is too long");
        json* node = &value;
        for (size_t at = key.size(); at != std::string::npos;) {
            const size_t next = leafKey.find(SEPARATOR, at + 1);
            node = &(*node)[leafKey.substr(at + 1, next - at - 1)];
            at = next;
        }
        *node = std::move(*leaf);
    }
    if (skipped > 0)
        Log::Warning("[Database] {} leaves below {} lie past the bounds, and are skipped", skipped,
                     path.Text());
    if (!value.is_null()) {
        RestoreArrays(value);
        return DumpJson(value);
    }
    const std::optional<std::string> text = _store.Read(key);
    if (!text || ReadLeaf(key, *text)) return text.value_or("");
    Log::Warning("[Database] The value of {} lies past the bounds, and is skipped", path.Text());
    return "";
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
