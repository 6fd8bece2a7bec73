/*
 * Holds the player's record for the rest of the game and decides when it is due for saving.
 * Initialize loads the record and registers it with SaveStore, which from then on asks whether it
 * is dirty and has it staged. Level progress, the starting goods and coin rewards change the
 * record through the profile. Coins still flying to the counter are kept in a separate sum, which
 * is added when the record is staged and moved into the profile as they land. The remaining
 * methods pass calls on to analytics, quality, popups and ads.
 */
#include "game/flow/game_master.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/core/device.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/core/weak.h"
#include "engine/storage/install_settings.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "engine/ui/ui_popup.h"
#include "game/analytics/attribution/attribution_helper.h"
#include "game/analytics/events/analytics.h"
#include "game/board/boosters/booster_type.h"
#include "game/board/boosters/boosters_config.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game_const.h"
#include "game/flow/profile/profile_data.h"
#include "game/framework/analytics/analytics_helper.h"
#include "game/framework/config/data_files.h"
#include "game/framework/remote/remote_services_manager.h"
#include "game/framework/sound/haptic_manager.h"
#include "game/framework/sound/sound_helper.h"
#include "game/framework/sound/sound_names.h"
#include "game/framework/ui/gui_view_helper.h"
#include "game/framework/ui/position_mapper.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/framework/utils/common_utils.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/monetisation/offers/offer_gates.h"
#include "game/monetisation/purchases/purchase_tracking.h"
#include "game/online/network/network_check.h"
#include "game/screens/flyers/flyer_manager.h"
#include "game/screens/quality/game_quality_options.h"

namespace AnalyticsHelper = Quendal::GameFramework::AnalyticsHelper;
namespace CommonUtils = Quendal::GameFramework::CommonUtils;
using Cellvane::BoosterType;

using Quendal::GameFramework::PositionMapper;
using Quendal::GameFramework::RemoteServicesManager;

namespace GuiViewHelper = Quendal::GameFramework::UI::GuiViewHelper;
using Quendal::GameFramework::EventParams;

namespace {

constexpr std::string_view UserDataID = "QDL_UserDataID";

/// Whether a record holds more than a new player's: a level past the first, coins or a booster.
bool ShowsPlay(const ProfileData& record) {
    // Any one sign is enough: a record at level 0 with no coins but one hammer counts as played.
    return record.currentLevel > 0 || record.loopLevel > 0 || record.ingameCurrency > 0 ||
           std::any_of(record.boosterDatas.begin(), record.boosterDatas.end(),
                       [](const BoosterData& booster) { return booster.amount > 0; });
}

}  // namespace

// The profile must be loaded before TrackFirstOpen, which reads and sets its first-open time, and
// the commit follows so that this time is part of the save. Purchases come last, when the record
// is in place.
void GameMaster::Initialize() {
    InitGameVersion();
    LoadUserProfile();
    TrackFirstOpen();
    SaveStore::Commit(SaveStore::SaveMoment::Start);
    if (purchases) purchases->Initialize();
}

void GameMaster::LoadUserProfile() {
    ProfileData record;
    std::vector<std::string> unread;
    SaveStore::Load(GetAppId(), [&](const nlohmann::json& stored) { record = ReadProfile(stored, unread); });
    // The record is written again as the game holds it, which leaves out what could not be read.
    if (!unread.empty()) SaveStore::KeepAsFound(GetAppId());
    // The profile is filled before the hold is registered, so the store cannot stage an empty
    // record over the stored one.
    _userProfile.SetProfile(std::move(record));
    _holdsProfile =
        SaveStore::Hold([this] { return _userProfile.IsDirty(); }, [this] { StageUserProfile(); });
}

void GameMaster::StageUserProfile() {
    if (!_userProfile.IsDirty()) return;
    // The batch keeps it due until it is written, so the record is clean once staged.
    _userProfile.CleanDirty();
    ProfileData record = _userProfile.Profile();
    // Coins in flight are added to the copy, so a save in mid-flight does not lose them. With 100
    // coins held and 30 flying, 130 is written while the live profile stays at 100 until they
    // land. The sum is capped at the largest int.
    record.ingameCurrency = static_cast<int>(
        std::min<int64_t>(record.ingameCurrency + _coinsInFlight, std::numeric_limits<int>::max()));
    SaveStore::Stage(GetAppId(), record);
}

UserProfile& GameMaster::ResetUserProfile() {
    // Coins in flight belong to the old progress, so they are landed before the record is
    // replaced; later they would be paid into the new one.
    LandCoins();
    // The first open is the install's, whichever progress it plays.
    _userProfile.SetProfile(
        {.timeStampInSeconds_firstTimeOpen = _userProfile.TimeStampInSeconds_firstTimeOpen()});
    return _userProfile;
}

// Settles the first-open time from three sources in turn: the analytics call, the profile if that
// leaves -1, and the clock if the result is still below 1. The clock value is clamped before the
// cast, since converting a double outside the range of int is undefined. Profile and analytics
// then get the same number.
void GameMaster::TrackFirstOpen() {
    AnalyticsHelper::SetDay0TimeLimit(Day_0_Time_limit);
    int firstOpen = -1;
    AnalyticsHelper::LogEventFirstOpenWithTime(firstOpen);
    if (firstOpen == -1) firstOpen = _userProfile.TimeStampInSeconds_firstTimeOpen();
    if (firstOpen < 1)
        firstOpen = static_cast<int>(
            std::clamp<double>(AnalyticsHelper::GetTimestamp(), 0, std::numeric_limits<int>::max()));
    _userProfile.SetTimeStampInSeconds_firstTimeOpen(firstOpen);
    AnalyticsHelper::SetFirstOpenTimestamp(firstOpen);
}

void GameMaster::CheckNewUser() {
    Spawn(GrantStartingGoods());
}

// Waits for the booster table, as the amounts come from it. Without a table it ends before the
// player is marked, so a later call can still grant. The mark is tested and set after the wait
// with no pause between, so two overlapping calls cannot both grant.
Task<> GameMaster::GrantStartingGoods() {
    const Handle<BoostersConfig> table = BoostersConfig::Instance();
    co_await WaitUntil([&] { return !table || table->IsInitialized(); });
    if (!table || _userProfile.IsOldUser()) co_return;
    _userProfile.SetIsOldUser(true);
    // A record that shows play is a player's whose mark was lost, or left out by its writer: they had the
    // grant. Nor does the grant ever take away what is held.
    if (!ShowsPlay(_userProfile.Profile())) {
        for (int kind = 0; kind < static_cast<int>(Cellvane::BoosterType::Count); ++kind) {
            const BoosterConfig* row = table->GetConfig(kind);
            int& amount = _userProfile.GetBoosterData(kind).amount;
            // The larger amount wins: a default of 3 lifts 0 to 3, and a kind with no row in the
            // table counts as a default of 0.
            amount = std::max(amount, row ? row->DefaultValue : 0);
        }
        _userProfile.SetInGameCurrency(
            std::max(_userProfile.InGameCurrency(), GameConst::INGAMECURRENCY_START_NUM));
    }
    // Commits even when nothing was granted, because the mark itself has changed.
    SaveStore::Commit(SaveStore::SaveMoment::NewPlayerGrant);
}

// Climbs to `maxLevel` and then counts loops. With a `maxLevel` of 200, a win at 199 gives 200;
// the next win leaves the level at 200 and takes the loop from 0 to 1.
void GameMaster::IncreaseLevel() {
    if (CurrentLevel() < maxLevel) {
        _userProfile.SetCurrentLevel(CurrentLevel() + 1);
    } else {
        _userProfile.SetCurrentLoopLevel(LoopLevel() + 1);
    }
    _isIncreaseLevel = true;
    // The counters have already moved on, hence the one taken off to name the level just finished.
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

// Turns progress counted from zero into a file number counted from one. Past `maxLevel` the files
// from FIRST_LOOP_LEVEL + 1 on repeat. If that constant were 10 and `maxLevel` 50, loop 0 would
// give 11, loop 39 would give 50 and loop 40 would give 11 again. The divisor is at least 1, so a
// small `maxLevel` cannot cause a division by zero.
int GameMaster::LevelFileNumber(int currentLevel, int loopLevel) const {
    if (currentLevel < maxLevel) return currentLevel + 1;
    return FIRST_LOOP_LEVEL + 1 + loopLevel % std::max(maxLevel - FIRST_LOOP_LEVEL, 1);
}

void GameMaster::LoadingActiveLeaderBoard() {
    // The present value is passed as the fallback for a key that is not there.
    _activeLeaderBoard =
        RemoteServicesManager::Instance().GetBoolValueRemoteConfig("ActiveLeaderBoard", _activeLeaderBoard);
}

// The file is read in a spawned task, so `_version` may be set only after Initialize has returned;
// events built before that carry the earlier value.
void GameMaster::InitGameVersion() {
    Spawn(this, CommonUtils::LoadTextFileFromStreamingAsset(
                    "version.txt", [this](bool ok, const std::string& text) {
                        if (!ok) return Log::Error("[Version]{}", text);
                        _version = text;
                        Log::Debug("[Version]Get Version from file successfully: {}", text);
                    }));
}

void GameMaster::OpenStorePage() const {
    Use<Device>().OpenUrl(CommonUtils::GetStoreUrl(GetAppId()));
}

void GameMaster::CheckAutoQuality() {
    // The exchange lowers the flag as it is read, so repeated calls configure the quality once.
    if (std::exchange(allowAutoQuality, false)) AutoConfigGameQuality();
}

void GameMaster::AutoConfigGameQuality() {
    GameQualityOptions* quality = GameQualityOptions::Instance();
    if (!quality) return;
    // Listens before a level is chosen, so that a change raised by either path below reaches
    // OnQualityChange. A negative saved level means there is no choice to restore, and detection
    // takes over.
    Listen(quality->qualityChangedEvent, &GameMaster::OnQualityChange);
    if (_userProfile.SavedQualityLevel() < 0) return quality->DetectGameOptions(nullptr);
    quality->LoadGameQualityJson();
    quality->SetQuality(static_cast<GameQualityOptions::GameQualityLevel>(_userProfile.SavedQualityLevel()));
}

// Sends coins flying to the counter and returns the number of flyers, which is 0 for an amount of
// zero or less.
int GameMaster::SpawnCoin(int amount, Vec3 from) {
    constexpr int COIN_FLYER = 0;
    constexpr int MAX_FLYERS = 10;
    constexpr int FLYER_DELAY = 50;
    if (amount <= 0) return 0;
    // The sum is raised before the flyers start, so that a landing finds it there. The profile has
    // to be marked by hand: its coins have not changed yet, and a clean profile would not be
    // staged.
    _coinsInFlight += amount;
    _userProfile.MarkDirty();
    const auto onCanvas = [](Vec3 point) {
        return Vec3(PositionMapper::Instance().WorldUIToCanvasPositon(point), 0);
    };
    const int flyers = FlyerManager::Instance().SpawnAt(
        onCanvas(from), onCanvas(coinIcon ? coinIcon->Position() : Vec3(0)), COIN_FLYER, amount, MAX_FLYERS,
        Weak(this, &GameMaster::OnCoinFlyerReachDestination), FLYER_DELAY);
    // With no flyer there would be no landing, so the whole amount is paid at once.
    if (flyers == 0) OnCoinFlyerReachDestination(amount, COIN_FLYER);
    SoundHelper::Instance().PlaySfx(SoundNames::SFX_COIN_SPEND_1);
    return flyers;
}

// Moves the amount from the flying sum to the profile, leaving the total alone: 100 held and 30
// flying become 110 and 20 when 10 land. The sum does not go below zero.
void GameMaster::OnCoinFlyerReachDestination(int amount, int /*type*/) {
    _coinsInFlight = std::max<int64_t>(_coinsInFlight - amount, 0);
    _userProfile.AddCoins(amount);
    SoundHelper::Instance().TriggerHaptic(HapticType::Soft);
}

void GameMaster::LandCoins() {
    if (_coinsInFlight > 0) FlyerManager::Instance().LandAll();
}

std::string GameMaster::GetAppId() const {
    return InstallSettings::AppId();
}

// Reads the stored id on first use and keeps it; while the id is empty, the preferences are asked
// again on each call.
const std::string& GameMaster::DataID() {
    if (_dataID.empty()) _dataID = Preferences::GetString(UserDataID);
    return _dataID;
}

void GameMaster::SetDataID(std::string dataID) {
    // Comparing through DataID() loads the stored id first, so setting the same id as in the last
    // run raises no event.
    if (dataID == DataID()) return;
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

// Returns null when the popup could not be shown, so callers must test it before adding to it.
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
    // Losing it commits, with the pause that follows (engine/storage/save_store.h).
    if (focused) Log::Debug("====Application Focus=====");
}

void GameMaster::OnApplicationPause(bool paused) {
    if (!paused) {
        if (ads) ads->OnResume(_pauseTime);
        return;
    }
    // Coins are landed on pausing, so that they are in the profile itself if the game does not
    // come back. The time noted next is handed to the ads on return.
    LandCoins();
    _pauseTime = Time::RealSeconds();
}
