#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/task.h"
#include "game/flow/profile/user_profile.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"
#include "game/online/database/online_copy.h"
#include "game/online/database/online_db.h"
#include "game/online/database/settlement.h"

/// Mirrors the player's progress and leaderboard entry in the online database. It does nothing until it has
/// been given what the database holds; from then on it collects the profile's changes, and writes them half a
/// minute after the last one or when the application leaves. A profile given to it must last for the run.
class GameOnlineData : public SingletonMonoNoAutoGen<GameOnlineData> {
public:
    static constexpr float SYNC_TIMER = 30;
    /// Below this level index, nothing is written for a player without an account.
    static constexpr int unlockLevels = 5;

    /// What a meeting of the device and a record needs besides the two.
    struct Meeting {
        /// The accounts that the record is to name, where they are not empty.
        std::string facebookId, googleId;
        /// The profile whose progress the device brings, to note a write on its way; none for a fresh one.
        UserProfile* bringer = nullptr;
        /// Runs once the record is stored, and answers whether the device is to take it: the link to the
        /// record, for instance, goes here.
        std::function<Task<bool>()> afterStored;
        /// The profile that takes the settled progress, asked for once nothing waits any more.
        std::function<UserProfile&()> taker;
    };

    /// Starts reading the copy under the data id `userID`, to meet it. One that cannot be read changes
    /// nothing.
    void FetchOnlineData(std::string userID, UserProfile& userProfile);
    /// The one routine by which the device and a record come together: it settles them by the rule of
    /// Settlement, stores what the record is to take, and only then gives the profile the settled progress
    /// and mirrors it. Answers whether it did; when it did not, nothing on the device has changed.
    Task<bool> Meet(OnlineCopy copy, Settlement::Device device, Meeting meeting);
    /// Stores in the record what the device holds and the record lacks, and answers whether it is stored;
    /// while the device cannot store anything, it gives the record nothing.
    Task<bool> StoreProgress(OnlineCopy copy, UserProfile& userProfile);
    /// What the profile brings to a meeting with the copy, counting a change of it that is known to have
    /// landed although its answer never came.
    static Settlement::Device DeviceOf(const UserProfile& userProfile, const OnlineCopy& copy);
    /// Writes what waits now, as one change, and answers whether it is stored. Like every write of the
    /// record, it gives only what the device has stored: while the device cannot store anything, nothing is
    /// written.
    Task<bool> Flush();
    /// Writes what waits, and mirrors nothing more.
    void Stop();
    /// Whether the profile is being mirrored. While it is, FetchOnlineData does nothing.
    bool IsFetchedData() const { return _isFetchedData; }
    /// Also forgets the changes that wait, which belong to the data id that is being left.
    void ResetFetchingData();

    void ResetLocalData(const UserProfile& userProfile) { _onlineData = GetNewData(userProfile); }
    /// A record of the profile's levels, coins and boosters, stamped now.
    static OnlineData GetNewData(const UserProfile& userProfile);

    /// Writes the changes that wait.
    void SyncData();
    /// Notes a change, and starts the countdown to the next sync anew.
    void AddData(OnlineDB::Values& cachedData, std::string key, const nlohmann::json& value);
    void LinkedCallbacks();
    void RemoveCallbacks() { _profileCallbacks.clear(); }
    /// Starts looking up the country, which decides the player's second leaderboard.
    void RequestCountryCode();
    /// Removes the record and the entries under the install's user id.
    Task<> DeleteEntry(const UserProfile& userProfile);

    void OnGoldChange(int coins) { Change(&OnlineData::g, "g", coins); }
    void OnGGIDChanged(const std::string& id) { Change(&OnlineData::gg, "gg", id); }
    void OnAPPIDChanged(const std::string& id) { Change(&OnlineData::app, "app", id); }
    void OnFBIDChanged(const std::string& id) { Change(&OnlineData::fb, "fb", id); }
    void OnLevelChanged(int level);
    void OnLoopLevelChanged(int level);
    void OnUserScoreChanged(int score);
    void OnUserNameChanged(const std::string& name);
    void OnUserAvatarChanged(int avatar);

    // The rest of the record, which no event of the profile drives.
    void OnBoosterChanged(Cellvane::BoosterType boosterType, int value);
    void OnStarChestIDChanged(int id) { Change(&OnlineData::ci, "ci", id); }
    void OnLevelChestIDChanged(int id) { Change(&OnlineData::lci, "lci", id); }
    void OnStarsChanged(int stars) { Change(&OnlineData::s, "s", stars); }
    void OnLevelChestChanged(int chest) { Change(&OnlineData::lc, "lc", chest); }
    void OnTodayTimeChanged(const std::string& stamp) { Change(&OnlineData::today, "today", stamp); }
    void OnFreecoinTimeChanged(const std::string& stamp) { Change(&OnlineData::ft, "ft", stamp); }
    void OnSpinClaimMaskChanged(int mask) { Change(&OnlineData::lw, "lw", mask); }
    void OnPiggyCoinChange(int coins) { Change(&OnlineData::pg, "pg", coins); }
    void OnDailyCountChanged(int count) { Change(&OnlineData::d, "d", count); }
    void OnDailyClaimedChanged(bool claimed) { Change(&OnlineData::cr, "cr", claimed); }
    void OnCollectionMaskChanged(const std::vector<int>& mask) { Change(&OnlineData::cu, "cu", mask); }
    void OnCollectionClaimMaskChanged(int mask) { Change(&OnlineData::cl, "cl", mask); }
    void OnDailyTasksChanged(const std::string& tasks) { Change(&OnlineData::dt, "dt", tasks); }
    void OnEventItemsChanged(int items) { Change(&OnlineData::ei, "ei", items); }
    void OnEventLevelChanged(int level) { Change(&OnlineData::el, "el", level); }
    void OnEventWeekChanged(int week) { Change(&OnlineData::ew, "ew", week); }
    void OnEventIdChanged(int id) { Change(&OnlineData::eid, "eid", id); }
    void OnEndlessIdChanged(int id) { Change(&OnlineData::eli, "eli", id); }
    void OnEndlessWeekChanged(int week) { Change(&OnlineData::elw, "elw", week); }
    void OnMissionPassDataChanged(const std::vector<std::string>& /*data*/) {}

    void Awake() override;
    void Update() override;

private:
    Task<> Fetch(std::string userID, UserProfile& userProfile);
    /// The record that the meeting is to leave, with the settled amounts.
    static OnlineData SettledRecord(const OnlineCopy& copy, const Settlement::Settled& settled,
                                    const Meeting& meeting);
    /// What the record is to take in one change, with the note of this install that it has.
    std::vector<Database::Change> Changes(const std::string& dataID, std::vector<Database::Change> record,
                                          const std::string& stamp) const;
    /// Gives the profile the settled progress, and what it has gained or spent `since` the meeting began.
    /// Unless the record `isStored`, it is given every member by the next sync.
    void Adopt(const OnlineCopy& copy, OnlineData settled, const SyncedProgress& since,
               UserProfile& userProfile, bool isStored);
    /// Adds the coins and boosters of `since`, and raises the levels to its own.
    static void Gain(UserProfile& userProfile, const SyncedProgress& since);
    void Mirror(const OnlineCopy& copy, UserProfile& userProfile);
    void TakeProgress();
    void AdoptEntry(const std::optional<HighscoreEntryInfo>& entry);
    Task<> LookUpCountry();
    void CacheWholeEntry();
    /// A write of the record that is about to leave.
    struct RecordWrite {
        std::vector<Database::Change> changes;
        std::string dataID;
        std::string stamp;
        /// What the record will have been given once it lands.
        SyncedProgress given;
        /// The texts of the members other than progress that the record will hold once it lands.
        std::map<std::string, std::string> members;
    };
    std::optional<RecordWrite> PrepareRecord();
    void NoteAnswer(const RecordWrite& write, bool stored);
    void SyncOnLeaving();
    /// Answers false when the changes stay for a later sync, since an earlier write still waits.
    bool SyncRecord();
    void SyncEntry(OnlineDB& database);

    /// Sets a field of the record and notes the change. Defined for the types that the record has.
    template <class T>
    void Change(T OnlineData::*field, std::string_view key, const std::type_identity_t<T>& value);

    std::string _dataID;
    UserProfile* _userProfile = nullptr;
    std::optional<OnlineData> _onlineData;
    /// What the record has been given of the profile's coins and boosters, whether or not the answers have
    /// come: the next write gives it what the profile holds beyond that.
    SyncedProgress _accounted;
    HighscoreEntryInfo _userEntry;
    /// By whole path.
    OnlineDB::Values _cachedUserData;
    /// By the suffix to the entry's paths.
    OnlineDB::Values _cachedLeaderboardData;
    std::vector<Subscription> _profileCallbacks;
    TaskHandle _countryLookup;
    float _ticker = 0;
    bool _isFetchedData = false;
    bool _forceSyncJson = false;
    bool _isRecordWriteWaiting = false;
};
