/*
 * Reads and stages JSON records through the batch that waits for the next commit, so that a reader
 * sees what was staged before it is stored. A record that cannot be read is copied under another
 * name in that same batch. Nothing here writes to the store; the commit does.
 */
#include "engine/storage/save_store.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/pending_writes.h"
#include "engine/storage/set_aside.h"

namespace {

std::optional<std::string> ReadLatest(std::string_view key) {
    const KeyValueStore::Batch& due = PerRun<PendingWrites>().batch;
    const auto staged = due.find(key);
    // A staged removal answers nothing, even while the store still holds the old record.
    return staged != due.end() ? staged->second : Use<KeyValueStore>().Read(key);
}

/// The copy is part of the next batch, so no write can replace the record without keeping it.
std::string KeepCopy(std::string_view key, std::string text, SetAside::Loss loss) {
    std::string aside =
        SetAside::NameFor(key, [](const std::string& name) { return ReadLatest(name).has_value(); });
    SetAside::Tell({loss});
    PerRun<PendingWrites>().batch[aside] = std::move(text);
    return aside;
}

std::string KeepAside(std::string_view key, std::string text) {
    std::string aside = KeepCopy(key, std::move(text), SetAside::Loss::All);
    // Copy and removal go in one batch, so the storage is never left with neither. A later Stage
    // replaces the removal with the new record.
    PerRun<PendingWrites>().batch[std::string(key)] = std::nullopt;
    return aside;
}

}  // namespace

bool SaveStore::Load(std::string_view key, const std::function<void(const nlohmann::json&)>& read) {
    const std::optional<std::string> text = ReadLatest(key);
    if (!text) return false;
    try {
        // Whatever `read` changed before it threw stays changed.
        read(ParseJson(*text));
        return true;
    } catch (const std::exception& error) {
        Log::Error("[Storage] The record {} cannot be read and is kept as {}: {}", key, KeepAside(key, *text),
                   error.what());
        return false;
    }
}

void SaveStore::KeepAsFound(std::string_view key) {
    if (std::optional<std::string> text = ReadLatest(key)) {
        Log::Error("[Storage] A part of the record {} cannot be read, and it is kept as it was found as {}",
                   key, KeepCopy(key, std::move(*text), SetAside::Loss::Part));
    }
}

void SaveStore::Stage(std::string_view key, const nlohmann::json& record) {
    KeyValueStore::Batch& due = PerRun<PendingWrites>().batch;
    std::string text = DumpJson(record);
    const auto staged = due.find(key);
    if (staged != due.end()) {
        // Replaced without a look at the store: with A stored and B staged, going back to A must
        // still drop B.
        staged->second = std::move(text);
    } else if (Use<KeyValueStore>().Read(key) != text) {
        // A record that is stored as it stands needs no write.
        due.emplace(key, std::move(text));
    }
}
