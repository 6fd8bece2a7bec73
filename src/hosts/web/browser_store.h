#pragma once

#include <optional>
#include <string>

#include "hosts/common/map_store.h"

/// A store in localStorage. All records are one item, since only the write of a single item is atomic. It
/// never replaces an item that another tab has written meanwhile.
class BrowserStore : public MapStore {
public:
    explicit BrowserStore(std::string item);

    bool Write(const Batch& batch) override;

private:
    const Map& Contents() const override { return _records; }
    bool SetAside();

    std::string _item;
    /// The item as this tab last saw it.
    std::optional<std::string> _text;
    Map _records;
    bool _unreadable = false;
};
