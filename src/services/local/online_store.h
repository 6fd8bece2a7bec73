#pragma once

#include "engine/storage/key_value_store.h"

/// Where the local database and the accounts live, as a server's would. Other devices may write to it at any
/// time, so keep no copy of what it holds. The host provides it.
struct OnlineStore {
    KeyValueStore& records;
};
