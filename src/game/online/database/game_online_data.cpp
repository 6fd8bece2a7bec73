#include "game/online/database/game_online_data.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/storage/save_store.h"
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

SyncedProgress ProgressOf(const OnlineData& record) {
    return {record.l, record.ll, record.g, record.b};
}

/// The install's own id, by which it notes its changes of a record.
std::string InstallID() {
    const GameMaster* master = GameMaster::Instance();
    return master ? master->UserID() : std::string();
}

/// The stamp of a new write of the record: now, moved past each stamp in `known`. A clock that has been set
/// back, or that stands at the same moment at each start, would give a stamp that names an earlier write, and
/// the next meeting would take a write that never landed for that one, and what it gives for stored.
std::string NewStamp(std::initializer_list<std::string_view> known) {
    double now = TimerHandler::NowInSeconds();
    std::string stamp = Quendal::GameFramework::CommonUtils::ConverDoubleToString(now);
    while (std::find(known.begin(), known.end(), stamp) != known.end()) {
        now += 0.001;
        stamp = Quendal::GameFramework::CommonUtils::ConverDoubleToString(now);
    }
    return stamp;
}

Task<> Remove(DatabasePath path) {
    if (OnlineDB* database = OnlineDB::Instance()) co_await database->RemoveEntry(path, REMOVAL_TIME_OUT);
}

}  // namespace

void GameOnlineData::FetchOnlineData(std::string userID, UserProfile& userProfile) {
    if (!_isFetchedData) Spawn(Fetch(std::move(userID), userProfile));
}

Task<> GameOnlineData::Fetch(std::string userID, UserProfile& userProfile) {
    const std::optional<OnlineCopy> copy = co_await OnlineCopy::Read(userID, InstallID());
    if (!copy) co_return;
    Meeting meeting{userProfile.FacebookId(), userProfile.GoogleId(), &userProfile};
    meeting.taker = [&userProfile]() -> UserProfile& { return userProfile; };
    co_await Meet(*copy, DeviceOf(userProfile, *copy), std::move(meeting));
}

Settlement::Device GameOnlineData::DeviceOf(const UserProfile& userProfile, const OnlineCopy& copy) {
    Settlement::Device device{userProfile.HeldProgress(), userProfile.Synced(), userProfile.SyncTime()};
    const std::string& pending = userProfile.PendingSyncTime();
    if (!pending.empty() && pending == copy.landedSync) {
        device.synced = userProfile.PendingProgress();
        device.syncTime = pending;
    }
    return device;
}

Task<bool> GameOnlineData::Meet(OnlineCopy copy, Settlement::Device device, Meeting meeting) {
    std::optional<Settlement::Record> record;
    if (copy.record) record = Settlement::Record{ProgressOf(*copy.record), copy.record->sync};
    const Settlement::Settled settled = Settlement::Settle(device, record);
    if (settled.outcome == Settlement::Outcome::ChangeNothing) co_return false;
    if (copy.record) Log::Error("======[OnlineDB-{}]======\n{}", copy.dataID, copy.recordText);

    OnlineData leaves = SettledRecord(copy, settled, meeting);
    const bool isTaken = settled.outcome == Settlement::Outcome::TakeRecord && copy.record->fb == leaves.fb &&
                         copy.record->gg == leaves.gg;
    // A beginner's new record waits for the sync that may write it.
    const bool isHeldBack = !copy.record && leaves.fb.empty() && leaves.gg.empty() && leaves.app.empty() &&
                            settled.progress.currentLevel < unlockLevels;
    if (!isTaken && !isHeldBack) {
        OnlineDB* database = OnlineDB::Instance();
        if (!database) co_return false;
        leaves.sync = NewStamp({copy.landedSync, device.syncTime, copy.record ? copy.record->sync : ""});
        // Should the answer never come, the next meeting learns from the install's note whether it landed.
        UserProfile* const bringer = meeting.bringer;
        const std::string pendingBefore = bringer ? bringer->PendingSyncTime() : std::string();
        const SyncedProgress pendingProgressBefore = bringer ? bringer->PendingProgress() : SyncedProgress();
        if (bringer) bringer->SetPending(leaves.sync, device.held);
        // The record is given only what the device has stored, as by every write of it: a meeting that the
        // device cannot store is given up, as one that the database refuses. Its write never leaves, so the
        // note goes back to what it was: kept, a later store of the profile would tell the next meeting that
        // all the device held here is in the record, and the meeting would take the record's amounts over it.
        if (!SaveStore::Commit(SaveStore::SaveMoment::AccountSwitch)) {
            if (bringer) bringer->SetPending(pendingBefore, pendingProgressBefore);
            co_return false;
        }
        const std::vector<Database::Change> write =
            leaves.Write(OnlinePaths::User(copy.dataID), settled.added);
        if (!co_await database->Store(Changes(copy.dataID, write, leaves.sync), OnlineDB::REQUEST_TIME_OUT))
            co_return false;
        leaves.MarkStored(leaves.Texts());
    }
    if (meeting.afterStored && !co_await meeting.afterStored()) co_return false;
    UserProfile& taker = meeting.taker();
    // While the meeting waited, the device may have gained or spent: a purchase delivered at the start, or a
    // flyer that landed. That is the device's own, and goes to the record with the next write.
    const SyncedProgress since = &taker == meeting.bringer
                                     ? Settlement::Difference(taker.HeldProgress(), device.held)
                                     : SyncedProgress();
    Adopt(copy, std::move(leaves), since, taker, !isHeldBack);
    co_return true;
}
OnlineData GameOnlineData::SettledRecord(const OnlineCopy& copy, const Settlement::Settled& settled,
                                         const Meeting& meeting) {
    OnlineData record = copy.record.value_or(OnlineData());
    record.l = settled.progress.currentLevel;
    record.ll = settled.progress.loopLevel;
    record.g = settled.progress.ingameCurrency;
    record.b = settled.progress.boosterDatas;
    if (!meeting.facebookId.empty()) record.fb = meeting.facebookId;
    if (!meeting.googleId.empty()) record.gg = meeting.googleId;
    return record;
}

std::vector<Database::Change> GameOnlineData::Changes(const std::string& dataID,
                                                      std::vector<Database::Change> changes,
                                                      const std::string& stamp) const {
    if (const std::string install = InstallID(); !install.empty())
        changes.push_back({OnlinePaths::Writers(dataID).Child(install), DumpJson(stamp)});
    return changes;
}

Task<bool> GameOnlineData::StoreProgress(OnlineCopy copy, UserProfile& userProfile) {
    OnlineDB* database = OnlineDB::Instance();
    if (!database) co_return false;
    const Settlement::Device device = DeviceOf(userProfile, copy);
    // What the device has not yet given the record; one that never knew the record gives what it holds.
    SyncedProgress base = device.synced;
    if (device.syncTime.empty()) base = copy.record ? ProgressOf(*copy.record) : SyncedProgress();
    Settlement::Settled settled{Settlement::Outcome::KeepDevice, device.held,
                                Settlement::Difference(device.held, base)};
    if (copy.record) {
        settled.progress.currentLevel = std::max(settled.progress.currentLevel, copy.record->l);
        settled.progress.loopLevel = std::max(settled.progress.loopLevel, copy.record->ll);
    }
    OnlineData leaves = SettledRecord(copy, settled, {userProfile.FacebookId(), userProfile.GoogleId()});
    leaves.sync = NewStamp({copy.landedSync, device.syncTime, userProfile.PendingSyncTime()});
    // As in Flush: nothing that the device has not stored, and the note of this write before it. A note that
    // the device cannot store is taken back, as the write that it names never leaves.
    if (!SaveStore::Commit(SaveStore::SaveMoment::AccountSwitch)) co_return false;
    const std::string pendingBefore = userProfile.PendingSyncTime();
    const SyncedProgress pendingProgressBefore = userProfile.PendingProgress();
    userProfile.SetPending(leaves.sync, device.held);
    if (!SaveStore::Commit(SaveStore::SaveMoment::AccountSwitch)) {
        userProfile.SetPending(pendingBefore, pendingProgressBefore);
        co_return false;
    }
    const std::vector<Database::Change> write = leaves.Write(OnlinePaths::User(copy.dataID), settled.added);
    if (!co_await database->Store(Changes(copy.dataID, write, leaves.sync), OnlineDB::REQUEST_TIME_OUT))
        co_return false;
    userProfile.SetSynced(leaves.sync, device.held);
    co_return true;
}

void GameOnlineData::Adopt(const OnlineCopy& copy, OnlineData settled, const SyncedProgress& since,
                           UserProfile& userProfile, bool isStored) {
    if (copy.record) userProfile.SetIsOldUser(true);
    userProfile.SetInGameCurrency(settled.g);
    userProfile.SetCurrentLevel(settled.l);
    userProfile.SetCurrentLoopLevel(settled.ll);
    // Kinds that this game does not have stay in the record, and out of the profile.
    constexpr auto KINDS = static_cast<size_t>(Cellvane::BoosterType::Count);
    for (size_t kind = 0; kind < std::min(settled.b.size(), KINDS); ++kind)
        userProfile.GetBoosterData(static_cast<int>(kind)) = settled.b[kind];
    // What the record holds, once it is stored.
    const SyncedProgress stored = userProfile.HeldProgress();
    Gain(userProfile, since);
    if (const std::string country = ToCountryCode(settled.cc); !country.empty())
        userProfile.SetCountryCode(country);
    userProfile.SetGoogleId(settled.gg);
    userProfile.SetFacebookId(settled.fb);
    userProfile.SetAppleId(settled.app);
    // A record taken as it stands may hold no stamp that this version reads; the device knows it all the
    // same.
    if (isStored)
        userProfile.SetSynced(settled.sync.empty() ? TimerHandler::NowInSecondsStr() : settled.sync, stored);
    userProfile.MarkDirty();
    if (GameMaster* master = GameMaster::Instance()) master->SetDataID(copy.dataID);

    _onlineData = std::move(settled);
    _onlineData->cc = CountryOf(userProfile);
    // A record not yet written is given all that the profile holds.
    _accounted = isStored ? stored : SyncedProgress();
    Mirror(copy, userProfile);
    _forceSyncJson = !isStored || Settlement::HasChanged(userProfile.HeldProgress(), stored);
    // The entry may be new.
    SyncData();
}

void GameOnlineData::Gain(UserProfile& userProfile, const SyncedProgress& since) {
    userProfile.SetCurrentLevel(std::max(userProfile.CurrentLevel(), since.currentLevel));
    userProfile.SetCurrentLoopLevel(std::max(userProfile.CurrentLoopLevel(), since.loopLevel));
    const auto bounded = [](int held, int change) {
        return static_cast<int>(std::clamp<int64_t>(int64_t{held} + change, 0, Settlement::MAX_AMOUNT));
    };
    userProfile.SetInGameCurrency(bounded(userProfile.InGameCurrency(), since.ingameCurrency));
    for (size_t kind = 0; kind < since.boosterDatas.size(); ++kind) {
        if (since.boosterDatas[kind].amount == 0) continue;
        int& amount = userProfile.GetBoosterData(static_cast<int>(kind)).amount;
        amount = bounded(amount, since.boosterDatas[kind].amount);
    }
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
    // The device may have gone further than its entry shows: while a meeting waited, or while nothing could
    // be written.
    if (const int level = GameMaster::Instance()->DisplayLevel(); _userEntry.score < level)
        OnUserScoreChanged(level);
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

void GameOnlineData::SyncData() {
    OnlineDB* database = OnlineDB::Instance();
    if (!database || !_isFetchedData) return;
    const UserProfile& profile = *_userProfile;
    const bool hasAccount =
        !profile.GoogleId().empty() || !profile.AppleId().empty() || !profile.FacebookId().empty();
    if (!hasAccount && profile.CurrentLevel() < unlockLevels) return;

    const bool isRecordWritten = SyncRecord();
    if (GameMaster::Instance()->IsUnlockLeaderboard()) SyncEntry(*database);
    _ticker = 0;
    _forceSyncJson = _forceSyncJson && !isRecordWritten;
}

Task<bool> GameOnlineData::Flush() {
    OnlineDB* database = OnlineDB::Instance();
    if (!database || !_isFetchedData) co_return false;
    // The record is given only what the device has stored, as by every write of it: while the device cannot
    // store anything, nothing is given and what waits stays for a later write.
    if (!SaveStore::Commit(SaveStore::SaveMoment::AccountSwitch)) co_return false;
    _forceSyncJson = true;
    std::optional<RecordWrite> write = PrepareRecord();
    _forceSyncJson = false;
    // The note of this write goes first, so that the next meeting can learn whether it landed.
    const bool stored = SaveStore::Commit(SaveStore::SaveMoment::AccountSwitch) &&
                        co_await database->Store(std::move(write->changes), OnlineDB::REQUEST_TIME_OUT);
    NoteAnswer(*write, stored);
    co_return stored;
}

void GameOnlineData::NoteAnswer(const RecordWrite& write, bool stored) {
    if (!_isFetchedData || _dataID != write.dataID) return;
    if (stored) {
        _onlineData->MarkStored(write.members);
        return _userProfile->SetSynced(write.stamp, write.given);
    }
    // Refused: the next write gives it again.
    _accounted = _userProfile->Synced();
    if (_userProfile->PendingSyncTime() == write.stamp) _userProfile->SetPending({}, {});
}

bool GameOnlineData::SyncRecord() {
    // One write at a time waits for the device's storage; what changes meanwhile goes with the next.
    if (_isRecordWriteWaiting) return false;
    std::optional<RecordWrite> write = PrepareRecord();
    if (!write) return true;
    // The record is given only what the device has stored, with the note of this write: a change that the
    // process loses comes again, as the grant of a purchase that the store delivers anew at the next start,
    // and the record would have it twice.
    _isRecordWriteWaiting = true;
    SaveStore::WhenSaved(Weak(this, [this, write = std::move(*write)] {
        _isRecordWriteWaiting = false;
        if (!_cachedUserData.empty() && _ticker <= 0) _ticker = SYNC_TIMER;
        OnlineDB* database = OnlineDB::Instance();
        if (!database) return;
        // Only an answer tells, at the next meeting, that the record holds this; or else the install's note.
        database->WriteAsync(write.changes,
                             Weak(this, [this, write](bool stored) { NoteAnswer(write, stored); }));
    }));
    return true;
}

std::optional<GameOnlineData::RecordWrite> GameOnlineData::PrepareRecord() {
    const DatabasePath path = OnlinePaths::User(_dataID);
    const std::string now = NewStamp({_userProfile->SyncTime(), _userProfile->PendingSyncTime()});
    const SyncedProgress held = _userProfile->HeldProgress();
    const SyncedProgress added = Settlement::Difference(held, _accounted);
    // What the record will have been given once this lands: levels are never given, only kept higher.
    SyncedProgress given = _accounted;
    given.currentLevel = held.currentLevel;
    given.loopLevel = held.loopLevel;
    // Past the record's path and its separator.
    const auto memberOf = [&path](const std::string& changed) {
        return changed.substr(path.Text().size() + 1);
    };
    std::vector<Database::Change> changes;
    std::map<std::string, std::string> members;
    if (_cachedUserData.size() > 1 || _forceSyncJson) {
        TakeProgress();
        _onlineData->sync = now;
        changes = Changes(_dataID, _onlineData->Write(path, added), now);
        members = _onlineData->Texts();
        given = held;
    } else if (!_cachedUserData.empty()) {
        const std::string key = memberOf(_cachedUserData.begin()->first);
        // Another version's member, which this one leaves as it is.
        if (_onlineData->unreadable.contains(key)) {
            _cachedUserData.clear();
            return std::nullopt;
        }
        std::string json = _cachedUserData.begin()->second;
        // The amount that is written is what the record has not been given of it.
        if (key == "g") {
            json = DumpJson(added.ingameCurrency);
            given.ingameCurrency = held.ingameCurrency;
        }
        for (size_t kind = 0; kind < added.boosterDatas.size(); ++kind) {
            if (key != OnlineData::BoosterKey(kind)) continue;
            json = DumpJson(added.boosterDatas[kind].amount);
            given.boosterDatas.resize(std::max(given.boosterDatas.size(), kind + 1));
            given.boosterDatas[kind] =
                kind < held.boosterDatas.size() ? held.boosterDatas[kind] : BoosterData();
        }
        if (_onlineData->Texts().contains(key)) members[key] = json;
        changes = Changes(_dataID, {OnlineData::WriteMember(path, key, std::move(json))}, now);
        if (!_onlineData->unreadable.contains("sync")) {
            changes.push_back({path.Child("sync"), DumpJson(now)});
            members["sync"] = DumpJson(now);
        }
        _onlineData->sync = now;
    } else {
        return std::nullopt;
    }
    _cachedUserData.clear();
    _accounted = given;
    _userProfile->SetPending(now, given);
    return RecordWrite{std::move(changes), _dataID, now, std::move(given), std::move(members)};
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
        // No write lowers the level that an entry shows, whichever device is behind. Member by member, so
        // that what another version keeps in the entry stays.
        if (_cachedLeaderboardData.size() > 1 || _forceSyncJson) {
            database.WriteAsync({{path.Child("s"), DumpJson(_userEntry.score), {""}},
                                 {path.Child("n"), DumpJson(_userEntry.name)},
                                 {path.Child("a"), DumpJson(_userEntry.avatarId)}});
        } else if (!_cachedLeaderboardData.empty()) {
            const auto& [suffix, json] = *_cachedLeaderboardData.begin();
            database.WriteAsync(
                {{OnlineDB::GetChild(path.Text() + suffix), json,
                  suffix == "/s" ? std::vector<std::string>{""} : std::vector<std::string>{}}});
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
    Listen(Runtime::Current().onLeft, &GameOnlineData::SyncOnLeaving);
}

void GameOnlineData::SyncOnLeaving() {
    SyncData();
    // The store has committed at leaving already: the note of this write, and what it gives, go now.
    SaveStore::Commit(SaveStore::SaveMoment::Leave);
}

void GameOnlineData::Update() {
    if (_ticker <= 0) return;
    _ticker -= Time::Delta();
    if (_ticker <= 0) SyncData();
}
