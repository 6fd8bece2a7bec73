/*
 * Keeps all of a store's records as one JSON text in a single page item and answers reads from a
 * copy in memory. A write replaces the whole text, and an action that waits for it runs from Poll
 * once the page reports its number as lasted.
 */
#include "hosts/web/browser_store.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/set_aside.h"
#include "hosts/web/browser.h"

BrowserStore::BrowserStore(std::string item) : _item(std::move(item)) {
    const std::optional<std::string> text = TakeText(StorageRead(_item.c_str()));
    try {
        if (text) _records = ParseJson(*text).get<Map>();
    } catch (const std::exception&) {
        // The records stay empty, and the text is held so that the first write can set it aside
        // before replacing it.
        _unreadable = text;
    }
}

bool BrowserStore::Write(const Batch& batch) {
    if (_unreadable && !SetAside()) return false;
    // The batch is applied to a copy, so a refused write leaves the records in memory as they
    // were.
    Map records = _records;
    Apply(batch, records);
    const int write = StorageWrite(_item.c_str(), DumpJson(records).c_str());
    if (write == 0) return false;
    _records = std::move(records);
    _lastWrite = write;
    return true;
}

void BrowserStore::WhenLasting(Action action) {
    _waiting.emplace_back(_lastWrite, std::move(action));
}

void BrowserStore::Poll() {
    if (_waiting.empty() || _waiting.front().first > StorageLasted()) return;
    // Taken out first, since an action may call WhenLasting, which would grow the vector under the
    // loop.
    std::vector<std::pair<int, Action>> waiting = std::exchange(_waiting, {});
    for (auto& [write, action] : waiting) {
        if (write <= StorageLasted()) {
            action();
        } else {
            // With writes 4 and 6 waiting and 5 lasted, the first action runs and the second is
            // queued again.
            _waiting.emplace_back(write, std::move(action));
        }
    }
}

bool BrowserStore::SetAside() {
    const std::string aside = SetAside::NameFor(
        _item, [](const std::string& name) { return TakeText(StorageRead(name.c_str())).has_value(); });
    // This copy is numbered before the write that replaces the item, so once that one has lasted,
    // so has the copy.
    if (StorageWrite(aside.c_str(), _unreadable->c_str()) == 0) return false;
    Log::Warning("[Storage] {} cannot be read and is kept as {}", _item, aside);
    _unreadable.reset();
    SetAside::Tell({SetAside::Loss::All});
    return true;
}
