/*
 * Parses the record stored under the app's id, or an empty object if there is none.
 */
#include "soak/audits/stored_profile.h"

#include "engine/core/json.h"
#include "engine/storage/install_settings.h"

ProfileData StoredProfile(const KeyValueStore& store) {
    return ParseJson(store.Read(InstallSettings::AppId()).value_or("{}")).get<ProfileData>();
}
