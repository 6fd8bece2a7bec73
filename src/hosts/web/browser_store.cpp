#include "hosts/web/browser_store.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/set_aside.h"
#include "hosts/web/browser.h"

BrowserStore::BrowserStore(std::string item)
    : _item(std::move(item)), _text(TakeText(StorageRead(_item.c_str()))) {
    try {
        if (_text) _records = ParseJson(*_text).get<Map>();
    } catch (const std::exception&) {
        _unreadable = true;
    }
}

bool BrowserStore::Write(const Batch& batch) {
    if (_unreadable && !SetAside()) return false;
    Map records = _records;
    Apply(batch, records);
    std::string text = DumpJson(records);
    if (!StorageReplace(_item.c_str(), _text ? _text->c_str() : nullptr, text.c_str())) return false;
    _records = std::move(records);
    _text = std::move(text);
    return true;
}

bool BrowserStore::SetAside() {
    const std::string aside = SetAside::NameFor(
        _item, [](const std::string& name) { return TakeText(StorageRead(name.c_str())).has_value(); });
    _unreadable = !StorageReplace(aside.c_str(), nullptr, _text->c_str());
    if (_unreadable) return false;
    Log::Warning("[Storage] {} cannot be read and is kept as {}", _item, aside);
    SetAside::Tell("");
    return true;
}
