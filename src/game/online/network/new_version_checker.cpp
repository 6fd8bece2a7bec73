/*
 * Compares the local version with the one in the remote configuration, number by number, and
 * raises a flag when the remote one is later. The check only ever raises the flag; MarkAsChecked
 * lowers it.
 */
#include "game/online/network/new_version_checker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/framework/remote/remote_services_manager.h"
#include "game/framework/utils/text.h"

namespace Quendal::GameFramework {

void NewVersionChecker::CheckNewVersion(std::string_view localVersionStr) {
    const std::string remoteVersionStr =
        RemoteServicesManager::Instance().GetStringValueRemoteConfig("latest_version", "0.0_0");
    std::vector<int> local = GetVersion(localVersionStr);
    std::vector<int> remote = GetVersion(remoteVersionStr);
    const size_t shared = std::min(local.size(), remote.size());
    // Both are cut to the shorter length because a vector that is a prefix of another counts as
    // less: {1, 4} would otherwise be older than {1, 4, 12}.
    local.resize(shared);
    remote.resize(shared);
    if (local < remote) _hasNewVersion = true;
    if (!enable_logs) return;
    Log::Debug("======localversion: {} vs remote version: {} - has new version: {}", localVersionStr,
               remoteVersionStr, _hasNewVersion ? "True" : "False");
}

std::vector<int> NewVersionChecker::GetVersion(std::string_view versionCode) {
    const auto pieces = Split(versionCode, '.');
    if (pieces.size() < 2) return {};
    auto minorAndPatch = Split(pieces[1], '_');
    // Pads a missing patch with an empty piece, so that index 1 exists below.
    minorAndPatch.resize(2);
    std::vector<int> numbers;
    for (const std::string_view part : {pieces[0], minorAndPatch[0], minorAndPatch[1]}) {
        if (const std::optional<int> number = ParseInteger(part)) numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace Quendal::GameFramework
