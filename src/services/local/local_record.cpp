/*
 * Keeps small JSON records in the key-value store, under keys that start with "service/". Load and
 * Save carry the records, and FindId and EnsureId build on them for single ids. A record that
 * cannot be read is moved away by KeepAside, so the next Save does not overwrite its text.
 */
#include "services/local/local_record.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/set_aside.h"

namespace {

std::string KeyOf(std::string_view name) {
    return fmt::format("service/{}", name);
}

void KeepAside(const std::string& key, const std::string& text) {
    KeyValueStore& store = Use<KeyValueStore>();
    const std::string aside =
        SetAside::NameFor(key, [&](const std::string& name) { return store.Read(name).has_value(); });
    // Both changes go in one Write, whose single result decides what the log says.
    const bool moved = store.Write({{aside, text}, {key, std::nullopt}});
    Log::Error("{} cannot be read, and {} set aside", key, moved ? "has been" : "could not be");
}

}  // namespace

void LocalRecord::Load(std::string_view name, const std::function<void(const nlohmann::json&)>& read) {
    const std::string key = KeyOf(name);
    const std::optional<std::string> text = Use<KeyValueStore>().Read(key);
    if (!text) return;
    try {
        read(ParseJson(*text));
    } catch (const std::exception&) {
        KeepAside(key, *text);
    }
}

bool LocalRecord::Save(std::string_view name, const nlohmann::json& record) {
    const std::string key = KeyOf(name);
    if (Use<KeyValueStore>().Write({{key, DumpJson(record)}})) return true;
    Log::Error("{} could not be written", key);
    return false;
}

std::string LocalRecord::FindId(std::string_view name) {
    std::string id;
    // A record that is not a string throws inside Load and is set aside, which leaves the id
    // empty.
    Load(name, [&](const nlohmann::json& record) { id = record.get<std::string>(); });
    return id;
}

std::string LocalRecord::EnsureId(std::string_view name) {
    if (std::string id = FindId(name); !id.empty()) return id;
    std::array<uint8_t, 16> bytes{};
    Use<Device>().FillRandom(bytes);
    // Two digits for each byte keep leading zeros: 0a and ff give "0aff", and 16 bytes give 32
    // characters.
    std::string id = fmt::format("{:02x}", fmt::join(bytes, ""));
    return Save(name, id) ? id : std::string();
}
