#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/weak.h"
#include "engine/storage/key_value_store.h"

/// What the save store and the preferences have yet to write. Internal to the storage layer.
struct PendingWrites {
    PendingWrites();

    /// Stages what the holders changed, and writes all that is due. Answers whether nothing is due any more.
    /// Unless `writes`, it writes only if some holder calls for it.
    bool Commit(bool writes = true);

    KeyValueStore::Batch batch;
    /// Raised before each commit, for the holders of lasting state: with whether the commit writes.
    Event<bool> onCollect;
    std::vector<Action> whenSaved;
    bool canSave = true;
    /// Real seconds before which a failed commit is not tried again.
    double retryAt = 0;
    Event<bool> onCanSaveChanged;

private:
    void CommitAtTheEndOfFrame();

    std::vector<Subscription> _moments;
};
