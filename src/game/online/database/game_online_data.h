#pragma once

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

    /// Starts reading the copy under the data id `userID`, to merge it. One that cannot be read changes
    /// nothing.
    void FetchOnlineData(std::string userID, UserProfile& userProfile);
    /// Brings the profile and the copy together by the one rule, and mirrors the result. What the record is
    /// to take from the device is written at once.
    Settlement::Outcome Settle(const OnlineCopy& copy, UserProfile& userProfile);
    /// Gives the profile what the settled record holds, and mirrors it. Unless it `isStored` already, it is
    /// written at once.
    void Adopt(const OnlineCopy& copy, const OnlineData& settled, UserProfile& userProfile, bool isStored);
    /// Writes the whole record with the next sync, which is now.
    void WriteWhole() {
        _forceSyncJson = true;
        SyncData();
    }
    /// Writes what waits, and mirrors nothing more.
    void Stop();
    /// Whether the profile is being mirrored. While it is, FetchOnlineData does nothing.
    bool IsFetchedData() const { return _isFetchedData; }
    /// Also forgets the changes that wait, which belong to the data id that is being left.
    void ResetFetchingData();

    void ResetLocalData(const UserProfile& userProfile) { _onlineData = GetNewData(userProfile); }
    /// A record of the profile's levels, coins and boosters, stamped now.
    static OnlineData GetNewData(const UserProfile& userProfile);
    /// The copy's record, or else a new one, brought up to the profile's progress, goods, accounts and
    /// country.
    static OnlineData GetUpdatedData(const OnlineCopy& copy, const UserProfile& userProfile);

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
    void Mirror(const OnlineCopy& copy, UserProfile& userProfile);
    void TakeProgress();
    void AdoptEntry(const std::optional<HighscoreEntryInfo>& entry);
    Task<> LookUpCountry();
    void CacheWholeEntry();
    void SyncRecord(OnlineDB& database);
    void SyncEntry(OnlineDB& database);

    /// Sets a field of the record and notes the change. Defined for the types that the record has.
    template <class T>
    void Change(T OnlineData::*field, std::string_view key, const std::type_identity_t<T>& value);

    std::string _dataID;
    UserProfile* _userProfile = nullptr;
    std::optional<OnlineData> _onlineData;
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
};
