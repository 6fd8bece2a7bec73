#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.h"
#include "engine/core/weak.h"
#include "engine/storage/key_value_store.h"

/// Hands each item to `take`, which may move it away and answers whether it did, and answers the others, in
/// their order. Each item is moved at most once, so that it takes a time in proportion to the items.
template <class T, class Take>
std::vector<T> TakeIf(std::vector<T>& items, Take take) {
    std::vector<T> left;
    left.reserve(items.size());
    for (T& item : items) {
        if (!take(item)) left.push_back(std::move(item));
    }
    items.clear();
    return left;
}

/// What the save store has yet to write, and what it has yet to tell. Internal to the storage layer.
struct PendingWrites {
    struct Holder : detail::Connection {
        std::function<bool()> isDue;
        Action stage;
    };

    struct Teller : detail::Connection {
        std::string kind;
        std::function<void(const nlohmann::json&)> tell;
    };

    /// An announcement in the outbox, under its key.
    struct Message {
        std::string key;
        std::string kind;
        nlohmann::json message;
        /// Its batch is on the storage.
        bool isStored = false;
    };

    PendingWrites();

    /// Stages what the holders changed, writes all that is due, and tells what that stored. Answers whether
    /// nothing is due any more. Unless `always`, it writes only if something calls for a write.
    bool Commit(bool always);
    /// Stages `message` in the outbox.
    void Announce(std::string_view kind, const nlohmann::json& message);

    KeyValueStore::Batch batch;
    std::vector<std::shared_ptr<Holder>> holders;
    std::vector<std::shared_ptr<Teller>> tellers;
    std::vector<Message> outbox;
    std::vector<Action> whenSaved;
    /// Open Outbox scopes.
    int outboxes = 0;
    bool isTelling = false;
    bool canSave = true;
    /// Real seconds before which a failed commit is not tried again.
    double retryAt = 0;
    Event<bool> onCanSaveChanged;

private:
    void CommitAtTheEndOfFrame();
    bool IsDue() const;
    /// Tells what is stored and has a teller, and writes that it was told.
    bool TellStored();
    void LoadOutbox();

    uint64_t _nextMessage = 1;
    /// Ends with the run, for what the store runs once a write lasts.
    std::shared_ptr<bool> _alive = std::make_shared<bool>();
    std::vector<Subscription> _moments;
};
