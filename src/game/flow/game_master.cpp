#include "game/flow/game_master.h"

#include <string_view>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/storage/install_settings.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "engine/ui/ui_popup.h"
#include "game/analytics/attribution/attribution_helper.h"
#include "game/analytics/events/analytics.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game_const.h"
#include "game/flow/profile/profile_data.h"
#include "game/framework/ui/gui_view_helper.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/online/network/network_check.h"

namespace GuiViewHelper = Quendal::GameFramework::UI::GuiViewHelper;
using Quendal::GameFramework::EventParams;

namespace {

constexpr std::string_view UserDataID = "QDL_UserDataID";

}  // namespace

void GameMaster::Initialize() {
    InitGameVersion();
    LoadUserProfile();
    TrackFirstOpen();
    SaveUserProfile();
}

void GameMaster::LoadUserProfile() {
    _userProfile.SetProfile(SaveStore::Load<ProfileData>(GetAppId()).value_or(ProfileData()));
    _isProfileLoaded = true;
}

bool GameMaster::SaveUserProfile() {
    // Until the stored record has been read, writing would replace it with an empty one.
    if (!_isProfileLoaded) return false;
    if (!_userProfile.IsDirty()) return true;
    if (!SaveStore::Save(GetAppId(), _userProfile.Profile())) return false;
    _userProfile.CleanDirty();
    return true;
}

UserProfile& GameMaster::ResetUserProfile() {
    _userProfile.SetProfile({});
    return _userProfile;
}

void GameMaster::TrackFirstOpen() {}

void GameMaster::CheckNewUser() {}

void GameMaster::IncreaseLevel() {
    if (CurrentLevel() < maxLevel) {
        _userProfile.SetCurrentLevel(CurrentLevel() + 1);
    } else {
        _userProfile.SetCurrentLoopLevel(LoopLevel() + 1);
    }
    _isIncreaseLevel = true;
    LogLevelFinish(DisplayLevel() - 1);
}

void GameMaster::LogLevelFinish(int levelNumber) {
    if (!androidLevels.empty())
        Quendal::AttributionHelper::Instance().TrackMilestone(androidLevels, levelNumber);
}

void GameMaster::StartLevel(int level) {
    RozovezEver::Analytics::LogEventLevel(level, false);
}

void GameMaster::FinishLevel(int level) {
    RozovezEver::Analytics::LogEventLevel(level, true);
}

void GameMaster::LoadingActiveLeaderBoard() {}

void GameMaster::InitGameVersion() {}

std::string GameMaster::GetAppId() const {
    return InstallSettings::AppId();
}

const std::string& GameMaster::DataID() {
    if (_dataID.empty()) _dataID = Preferences::GetString(UserDataID);
    return _dataID;
}

void GameMaster::SetDataID(std::string dataID) {
    if (dataID.empty() || dataID == _dataID) return;
    _dataID = std::move(dataID);
    DataIDChanged.Raise(_dataID);
    Preferences::SetString(UserDataID, _dataID);
}

void GameMaster::SetABGroup(std::string group) {
    if (!group.empty()) _abGroup = std::move(group);
}

EventParams GameMaster::PersistTrackingParameter() {
    using Cellvane::BoosterType;
    return {{"ab_group", _abGroup},
            {"version", _version},
            {"display_level", std::to_string(DisplayLevel())},
            {"current_gold", _userProfile.InGameCurrency()},
            {"current_hammer", _userProfile.GetBoosterData(BoosterType::HAMMER).amount},
            {"current_swap", _userProfile.GetBoosterData(BoosterType::SWAP).amount},
            {"current_refresh", _userProfile.GetBoosterData(BoosterType::REFRESH).amount}};
}

EventParams GameMaster::AddPersistTrackingParamToLogEvent(EventParams record) {
    for (const auto& [parameter, value] : PersistTrackingParameter()) record.TryAdd(parameter, value);
    return record;
}

void GameMaster::OpenShop() {
    UIPopup::ShowByName(UINameConstants::Shop, UIPopup::IsQueueEmpty());
}

UIPopup* GameMaster::ShowInfoPopup(const std::string& title, const std::string& des) {
    UIPopup* popup = UIPopup::ShowByName(UINameConstants::Info, false);
    if (popup) popup->SetLabelTexts({title, des});
    return popup;
}

void GameMaster::ActiveLoading(bool isActive) {
    if (isActive) {
        GuiViewHelper::ShowGeneralGUI(UINameConstants::UI_View_Loading, true);
    } else {
        GuiViewHelper::HideGeneralGUI(UINameConstants::UI_View_Loading, true, false);
    }
}

void GameMaster::OnApplicationFocus(bool focused) {
    if (!focused) return;
    Log::Debug("====Application Focus=====");
    SaveUserProfile();
}

void GameMaster::OnApplicationPause(bool paused) {
    if (!paused) return;
    SaveUserProfile();
    Preferences::Save();
    _pauseTime = Time::RealSeconds();
}

void GameMaster::OnApplicationQuit() {
    SaveUserProfile();
}
