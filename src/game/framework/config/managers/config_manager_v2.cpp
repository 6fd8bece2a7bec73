/*
 * Builds tables on demand and keeps them by type name, for variants also by group. Both lookups
 * work on a slot in the cache: an empty slot means not built yet, and TryBuild fills it. When
 * every text fails the slot stays empty, so the next request tries them all again.
 */
#include "game/framework/config/managers/config_manager_v2.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/framework/remote/remote_services_manager.h"

namespace Quendal::GameFramework {

void ConfigManagerV2::TryBuild(std::any& table, Builder build, const std::string& text) {
    try {
        // If `build` throws, nothing is assigned and the slot stays empty for the next text.
        table = build(text);
    } catch (const std::exception& failure) {
        Log::Error("[GetConfig]{}", failure.what());
    }
}

const std::any& ConfigManagerV2::Get(const std::string& name, Builder build, bool fetchDataOnline) {
    // Creates the empty slot if need be. The reference stays good while other tables are added,
    // since a std::map does not move its elements.
    std::any& table = _cachedConfig[name];
    // Once a table is kept, the flag has no effect: one built from a local text is not replaced by
    // the remote value.
    if (!table.has_value() && fetchDataOnline) {
        const std::string text = RemoteServicesManager::Instance().GetStringValueRemoteConfig(name, "");
        if (!text.empty()) TryBuild(table, build, text);
    }
    for (const ConfigData& entry : listCofData) {
        if (!table.has_value() && entry.configName == name) TryBuild(table, build, entry.textAsset);
    }
    return table;
}

const std::any& ConfigManagerV2::GetVariant(const std::string& name, Builder build, const std::string& ab) {
    std::any& table = _cachedABTestConfig[ab][name];
    for (const ABTestConfigData& group : listAbTestCofData) {
        if (table.has_value() || group.name != ab) continue;
        // Only the first entry of that name in a group is tried, but a later group with the same
        // name gets its turn if that fails.
        const auto entry = std::find_if(group.listCofData.begin(), group.listCofData.end(),
                                        [&](const ConfigData& data) { return data.configName == name; });
        if (entry != group.listCofData.end()) TryBuild(table, build, entry->textAsset);
    }
    return table;
}

}  // namespace Quendal::GameFramework
