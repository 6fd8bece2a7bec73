/*
 * Finds the text of a key and lets the caller's parser judge it. ParseConfig tries the remote text
 * first and turns to the file when that is empty or makes the parser throw.
 */
#include "game/framework/config/json_helper.h"

#include "engine/core/log.h"
#include "game/framework/config/data_files.h"
#include "game/framework/remote/remote_services_manager.h"

using namespace Quendal::GameFramework;

Task<std::string> JsonHelper::LoadLocalConfig(std::string fileName) {
    return CommonUtils::LoadTextFileFromStreamingAssetAsync(std::move(fileName));
}

std::string JsonHelper::LoadRemoteConfig(std::string_view remoteKey) {
    return RemoteServicesManager::Instance().GetStringValueRemoteConfig(remoteKey, "");
}

Task<> JsonHelper::ParseConfig(std::string remoteKey, bool wantLocal,
                               std::function<void(const std::string&)> parse) {
    // The file is read up front, even if the remote text wins, because a coroutine may not await
    // inside a catch block.
    const std::string local = co_await LoadLocalConfig(remoteKey + ".dat");
    if (const std::string remote = wantLocal ? "" : LoadRemoteConfig(remoteKey); !remote.empty()) {
        try {
            parse(remote);
            co_return;
        } catch (const std::exception& failure) {
            Log::Error("The remote {} does not parse, so the local file is used: {}", remoteKey,
                       failure.what());
        }
    }
    // This can be the second call of `parse`, so it must overwrite whatever a failed first call
    // left behind.
    if (!local.empty()) parse(local);
}
