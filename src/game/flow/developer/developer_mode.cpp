/*
 * Keeps the run's cheat switch and the access word. The word is read from the installation's
 * settings on waking, and the two grants need both the switch and a service that says it is for
 * testing.
 */
#include "game/flow/developer/developer_mode.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/storage/install_settings.h"
#include "game/monetisation/ads/ad_wrapper.h"
#include "services/ads/ad_service.h"
#include "services/store/store_service.h"

void DeveloperMode::ActiveCheat() {
    _isCheatActive = true;
    Quendal::GameFramework::AdWrapper::Instance().HideBanner();
}

bool DeveloperMode::GrantsPurchases() const {
    return _isCheatActive && Use<StoreService>().IsForTesting();
}

bool DeveloperMode::SkipsRewardedAds() const {
    return _isCheatActive && Use<AdService>().IsForTesting();
}

// A word made up of white space leaves the former one in force.
void DeveloperMode::SetCheatPass(std::string word) {
    if (word.find_first_not_of(" \t\n\v\f\r") != std::string::npos) _cheatPass = std::move(word);
}

void DeveloperMode::ToggleUI(bool isEnable) {
    _uiEnabled = isEnable;
    for (const Handle<CanvasGroup>& group : UICanvasGroups) group->SetAlpha(isEnable ? 1 : 0);
}

void DeveloperMode::Awake() {
    SetCheatPass(InstallSettings::Text("cheatPass"));
}
