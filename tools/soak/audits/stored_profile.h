#pragma once

#include "engine/storage/key_value_store.h"
#include "game/flow/profile/profile_data.h"

/// The player's record as a start would find it now. It needs a run, and throws when it is unreadable.
ProfileData StoredProfile(const KeyValueStore& store);
