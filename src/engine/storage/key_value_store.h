#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/weak.h"

/// Durable texts by key. The host provides the device's.
class KeyValueStore {
public:
    /// New values by key; an absent value removes its key.
    using Batch = std::map<std::string, std::optional<std::string>, std::less<>>;
    using Entries = std::vector<std::pair<std::string, std::string>>;

    virtual ~KeyValueStore() = default;

    /// Nothing means that there is no such key. A store that can fail to read does so when it is opened, so
    /// that a failure is never taken for a fresh install.
    virtual std::optional<std::string> Read(std::string_view key) const = 0;
    /// The entries whose keys begin with `prefix`, as they were at one moment, from the highest key down.
    virtual Entries ReadRange(std::string_view prefix, size_t limit = SIZE_MAX) const = 0;
    /// Writes all of the batch or, answering false, none of it, whenever the process dies.
    [[nodiscard]] virtual bool Write(const Batch& batch) = 0;
    /// Writes the batch that `make` builds from what it reads here, with no other process writing in between.
    /// What `make` throws goes through, and nothing is written.
    [[nodiscard]] virtual bool Update(const std::function<Batch()>& make) { return Write(make()); }
    /// A quiet moment, such as a won level or a pause, when the store may tidy what it has written, at a
    /// cost that a frame in play should not bear.
    virtual void Settle() {}
    /// False where the device is known to throw away what is written here when the window that plays closes,
    /// as a browser does in a private window that the page can recognise.
    virtual bool OutlivesTheWindow() const { return true; }
    /// Runs `action` once all that Write has taken would outlive a crash of the device's system: at once
    /// where a write lasts when it answers, later where the system finishes it in the background.
    virtual void WhenLasting(Action action) { action(); }
};
