#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hosts/common/map_store.h"
#include "hosts/web/browser.h"

/// A store in one item of the page's storage (see page/page.js), since only the write of a single item is
/// atomic. It answers from memory, and the page stores each write in the background: a write lasts a moment
/// after it answers. It never replaces an item that another tab has written meanwhile.
class BrowserStore : public MapStore {
public:
    explicit BrowserStore(std::string item);

    bool Write(const Batch& batch) override;
    void WhenLasting(Action action) override;
    /// A quiet moment is one at which the browser may agree to keep the page's storage under pressure too.
    void Settle() override { StorageAskToKeep(); }
    bool OutlivesTheWindow() const override { return !StorageEndsWithTheWindow(); }
    /// Runs what has waited for writes that have lasted since.
    void Poll();

private:
    const Map& Contents() const override { return _records; }
    bool SetAside();

    std::string _item;
    Map _records;
    /// The stored text, while it cannot be read and has not been set aside.
    std::optional<std::string> _unreadable;
    /// The number that the page gave the last write.
    int _lastWrite = 0;
    /// Each with the write that it waits for.
    std::vector<std::pair<int, Action>> _waiting;
};
