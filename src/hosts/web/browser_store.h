#pragma once

#include <optional>
#include <string>

#include "engine/storage/key_value_store.h"
#include "hosts/common/records.h"

/// A store in localStorage. All records are one item, since only the write of a single item is atomic. It
/// never replaces an item that another tab has written meanwhile.
class BrowserStore : public KeyValueStore {
public:
    explicit BrowserStore(std::string item);

    std::optional<std::string> Read(std::string_view key) const override;
    bool Write(const Batch& batch) override;

private:
    bool SetAside();

    std::string _item;
    /// The item as this tab last saw it.
    std::optional<std::string> _text;
    Records _records;
    bool _unreadable = false;
};
