/*
 * Loads the online tables from the catalogue and replaces or calls the plain ones by their
 * position. PreloadOnlineConfig goes through its entries one after another, trying the remotely
 * chosen key and then the local one. A replacement swaps the shared pointer in the list, so
 * whoever holds the old table keeps it unchanged.
 */
#include "game/framework/config/managers/config_manager.h"

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "game/framework/remote/remote_services_manager.h"

using Quendal::GameFramework::ConfigAsset;
using Quendal::GameFramework::RemoteServicesManager;

namespace {

void LogFailure(std::string_view failure) {
    Log::Error("[ConfigManager]{}", failure);
}

// Gives null after logging the reason, which lets the caller go on to another key.
Task<ConfigAsset::Ptr> LoadTable(std::string key) {
    const AssetLoad load = AssetCatalog::Current().LoadAsync(key);
    co_await WaitUntil([&] { return load.IsDone(); });
    if (const auto* table = load.Result<ConfigAsset::Ptr>()) co_return *table;
    // A load can succeed and still bring an asset of another type, which has no error text of its
    // own.
    LogFailure(load.Succeeded() ? key + " is not a table" : load.Error());
    co_return nullptr;
}

}  // namespace

Task<> ConfigManagerBase::PreloadOnlineConfig() {
    for (size_t i = 0; i < listOnlCofData.size(); ++i) {
        // A copy, and an index instead of an iterator, because the list may change while the loads
        // are awaited.
        const OnlineConfigData entry = listOnlCofData[i];
        ConfigAsset::Ptr table = co_await LoadTable(
            RemoteServicesManager::Instance().GetStringValueRemoteConfig(entry.remoteKey, entry.remoteKey));
        if (!table) table = co_await LoadTable(entry.localKey);
        // Null is stored when both keys fail. The position is checked again, as the list may have
        // become shorter during the wait.
        listOnlCofData.at(i).config = std::move(table);
    }
}

void ConfigManagerBase::CreateNewScriptableConfig(int configName, std::string_view configText) {
    const ConfigAsset::Ptr old = ConfigAt(configName);
    if (!old) return LogFailure(fmt::format("There is no table {}", configName));
    try {
        // The text is read into a separate table first, so an exception leaves the list as it was.
        const ConfigAsset::Ptr table = old->CreateEmpty();
        table->SetDataFromJson(configText);
        listCofData[configName].config = table;
    } catch (const std::exception& failure) {
        LogFailure(failure.what());
    }
}

void ConfigManagerBase::InvokeConfigMethod(int configName, std::string_view methodName,
                                           const std::vector<std::any>& parameters) {
    // A position without a table is passed over in silence.
    if (const ConfigAsset::Ptr table = ConfigAt(configName)) table->Invoke(methodName, parameters);
}

ConfigAsset::Ptr ConfigManagerBase::ConfigAt(int id) const {
    return Quendal::GameFramework::CommonUtils::IsIndexValid(id, listCofData) ? listCofData[id].config
                                                                              : nullptr;
}
