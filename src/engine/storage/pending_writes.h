#pragma once

#include "engine/core/event.h"
#include "engine/storage/key_value_store.h"

/// What the save store and the preferences have yet to write. Internal to the storage layer.
struct PendingWrites {
    PendingWrites();

    KeyValueStore::Batch batch;
    /// Raised before each commit, for those that stage their changes late.
    Event<> onCollect;
    Subscription commitOnLeaving;
};
