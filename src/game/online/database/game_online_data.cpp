#include "game/online/database/game_online_data.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "game/flow/game_master.h"
#include "game/framework/clock/timer_handler.h"
#include "game/framework/utils/common_utils.h"
#include "game/online/database/country_code.h"
#include "game/online/database/online_paths.h"
#include "game/online/leaderboard/leaderboard_manager.h"

using RozovezEver::TimerHandler;

namespace {

constexpr int REMOVAL_TIME_OUT = 5;

/// The player's place on the global board and, once the country is known, on the country's.
std::vector<DatabasePath> EntryPaths(const std::string& dataID, const UserProfile& profile) {
    std::vector<DatabasePath> paths{OnlinePaths::Board(OnlinePaths::GLOBAL_BOARD).Child(dataID)};
    if (const std::string country = CountryOf(profile); !country.empty())
        paths.push_back(OnlinePaths::Board(country).Child(dataID));
    return paths;
}

Task<> Remove(DatabasePath path) {
    if (OnlineDB* database = OnlineDB::Instance()) co_await database->RemoveEntry(path, REMOVAL_TIME_OUT);
}

}  // namespace

void GameOnlineData::FetchOnlineData(std::string userID, UserProfile& userProfile) {
    if (!_isFetchedData) Spawn(Fetch(std::move(userID), userProfile));
}

Task<> GameOnlineData::Fetch(std::string userID, UserProfile& userProfile) {
    if (const std::optional<OnlineCopy> copy = co_await OnlineCopy::Read(userID)) Settle(*copy, userProfile);
}

Settlement::Outcome GameOnlineData::Settle(const OnlineCopy& copy, UserProfile& userProfile) {
    const Settlement::Outcome outcome = Settlement::Decide(userProfile, copy);
    if (copy.record) Log::Error("======[OnlineDB-{}]======\n{}", copy.dataID, copy.recordText);
    Adopt(copy, Settlement::Settled(copy, userProfile, outcome), userProfile,
          outcome == Settlement::Outcome::TakeRecord);
    return outcome;
}

void GameOnlineData::Adopt(const OnlineCopy& copy, const OnlineData& settled, UserProfile& userProfile,
                           bool isStored) {
    if (copy.record) userProfile.SetIsOldUser(true);
    userProfile.SetInGameCurrency(settled.g);
    userProfile.SetCurrentLevel(settled.l);
    userProfile.SetCurrentLoopLevel(settled.ll);
    // Kinds that this game does not have stay in the record, and out of the profile.
    constexpr auto KINDS = static_cast<size_t>(Cellvane::BoosterType::Count);
    for (size_t kind = 0; kind < std::min(settled.b.size(), KINDS); ++kind)
        userProfile.GetBoosterData(static_cast<int>(kind)) = settled.b[kind];
    if (const std::string country = ToCountryCode(settled.cc); !country.empty())
        userProfile.SetCountryCode(country);
    userProfile.SetGoogleId(settled.gg);
    userProfile.SetFacebookId(settled.fb);
    userProfile.SetAppleId(settled.app);
    if (isStored) userProfile.SetSynced(settled.sync, Settlement::ProgressOf(settled));
    userProfile.MarkDirty();

    _onlineData = settled;
    _onlineData->cc = CountryOf(userProfile);
    Mirror(copy, userProfile);
    if (!isStored) {
        Log::Error("======[Sync new OnlineDB-{}]======\n{}", copy.dataID, copy.recordText);
        _forceSyncJson = true;
    }
    // The entry, too, may be new.
    SyncData();
}

void GameOnlineData::Stop() {
    SyncData();
    RemoveCallbacks();
    ResetFetchingData();
}

void GameOnlineData::Mirror(const OnlineCopy& copy, UserProfile& userProfile) {
    _dataID = copy.dataID;
    _userProfile = &userProfile;
    AdoptEntry(copy.entry);
    LinkedCallbacks();
    if (CountryOf(userProfile).empty()) RequestCountryCode();
    _isFetchedData = true;
}

void GameOnlineData::AdoptEntry(const std::optional<HighscoreEntryInfo>& entry) {
    UserProfile& profile = *_userProfile;
    _userEntry = entry.value_or(
        HighscoreEntryInfo{GameMaster::Instance()->DisplayLevel(), profile.UserName(), profile.UserAvatar()});
    const bool isNameless = _userEntry.name.empty();
    if (isNameless) {
        _userEntry.name = LeaderboardManager::GetPlayerNameRandom(0);
        _userEntry.avatarId = LeaderboardManager::GetAvatarIdRandom();
    }
    profile.SetUserName(_userEntry.name);
    profile.SetUserAvatar(_userEntry.avatarId);
    if (entry) profile.SetChangedName(true);
    if (isNameless || !entry) CacheWholeEntry();
}

void GameOnlineData::ResetFetchingData() {
    _isFetchedData = false;
    _countryLookup.Cancel();
    _cachedUserData.clear();
    _cachedLeaderboardData.clear();
    _forceSyncJson = false;
    _ticker = 0;
}

OnlineData GameOnlineData::GetNewData(const UserProfile& userProfile) {
    OnlineData record;
    record.l = userProfile.CurrentLevel();
    record.ll = userProfile.CurrentLoopLevel();
    record.g = userProfile.InGameCurrency();
    record.b = userProfile.Boosters();
    record.sync = TimerHandler::NowInSecondsStr();
    return record;
}

OnlineData GameOnlineData::GetUpdatedData(const OnlineCopy& copy, const UserProfile& userProfile) {
    const OnlineData progress = GetNewData(userProfile);
    OnlineData record = copy.record.value_or(progress);
    record.l = progress.l;
    record.ll = progress.ll;
    record.g = progress.g;
    record.b = progress.b;
    record.sync = progress.sync;
    const auto takeIfSet = [](std::string& field, const std::string& value) {
        if (!value.empty()) field = value;
    };
    takeIfSet(record.gg, userProfile.GoogleId());
    takeIfSet(record.app, userProfile.AppleId());
    takeIfSet(record.fb, userProfile.FacebookId());
    takeIfSet(record.cc, CountryOf(userProfile));
    return record;
}

void GameOnlineData::SyncData() {
    OnlineDB* database = OnlineDB::Instance();
    if (!database || !_isFetchedData) return;
    const UserProfile& profile = *_userProfile;
    const bool hasAccount =
        !profile.GoogleId().empty() || !profile.AppleId().empty() || !profile.FacebookId().empty();
    if (!hasAccount && profile.CurrentLevel() < unlockLevels) return;

    SyncRecord(*database);
    if (GameMaster::Instance()->IsUnlockLeaderboard()) SyncEntry(*database);
    _ticker = 0;
    _forceSyncJson = false;
}

void GameOnlineData::SyncRecord(OnlineDB& database) {
    const DatabasePath path = OnlinePaths::User(_dataID);
    const std::string now = TimerHandler::NowInSecondsStr();
    std::vector<Database::Change> changes;
    if (_cachedUserData.size() > 1 || _forceSyncJson) {
        TakeProgress();
        _onlineData->sync = now;
        changes.push_back(OnlineData::Write(path, _onlineData->ToJson()));
    } else if (!_cachedUserData.empty()) {
        const auto& [changed, json] = *_cachedUserData.begin();
        const bool isLevel = changed == path.Child("l").Text() || changed == path.Child("ll").Text();
        changes.push_back(isLevel ? OnlineData::Write(path, json, changed.substr(path.Text().size() + 1))
                                  : Database::Change{OnlineDB::GetChild(changed), json});
        changes.push_back({path.Child("sync"), DumpJson(now)});
        _onlineData->sync = now;
    } else {
        return;
    }
    _cachedUserData.clear();
    // Only an answer tells, at the next log-in, that the record holds this and nothing of another device.
    const auto noteStored = [this, dataID = _dataID, now,
                             progress = Settlement::ProgressOf(*_onlineData)](bool stored) {
        if (stored && _isFetchedData && _dataID == dataID) _userProfile->SetSynced(now, progress);
    };
    database.WriteAsync(std::move(changes), Weak(this, noteStored));
}

/// The profile is what the record mirrors, whether or not each change of it has been heard.
void GameOnlineData::TakeProgress() {
    const UserProfile& profile = *_userProfile;
    _onlineData->l = std::max(_onlineData->l, profile.CurrentLevel());
    _onlineData->ll = std::max(_onlineData->ll, profile.CurrentLoopLevel());
    _onlineData->g = profile.InGameCurrency();
    _onlineData->b = profile.Boosters();
}

void GameOnlineData::SyncEntry(OnlineDB& database) {
    for (const DatabasePath& path : EntryPaths(_dataID, *_userProfile)) {
        if (_cachedLeaderboardData.size() > 1 || _forceSyncJson) {
            database.SetRawJsonValueAsync(path, _userEntry.ToJson());
        } else if (!_cachedLeaderboardData.empty()) {
            const auto& [suffix, json] = *_cachedLeaderboardData.begin();
            database.SetRawJsonValueAsync(OnlineDB::GetChild(path.Text() + suffix), json);
        }
    }
    _cachedLeaderboardData.clear();
}

void GameOnlineData::RequestCountryCode() {
    _countryLookup.Cancel();
    _countryLookup = Spawn(LookUpCountry());
}

Task<> GameOnlineData::LookUpCountry() {
    const std::string country = co_await GetCountryCode();
    if (country.empty() || !_userProfile) co_return;
    _userProfile->SetCountryCode(country);
    Change(&OnlineData::cc, "cc", country);
    CacheWholeEntry();
}

Task<> GameOnlineData::DeleteEntry(const UserProfile& userProfile) {
    const GameMaster* master = GameMaster::Instance();
    if (!master || master->UserID().empty()) co_return;
    std::vector<TaskHandle> removals{Spawn(Remove(OnlinePaths::User(master->UserID())))};
    for (const DatabasePath& path : EntryPaths(master->UserID(), userProfile))
        removals.push_back(Spawn(Remove(path)));
    for (const TaskHandle& removal : removals) co_await WaitUntil([&] { return !removal.IsRunning(); });
    ResetLocalData(userProfile);
    _forceSyncJson = true;
}

void GameOnlineData::Awake() {
    // After all the pause hooks, some of which still credit coins.
    Listen(Runtime::Current().onLeft, &GameOnlineData::SyncData);
}

void GameOnlineData::Update() {
    if (_ticker <= 0) return;
    _ticker -= Time::Delta();
    if (_ticker <= 0) SyncData();
}
