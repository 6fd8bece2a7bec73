#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/board/boosters/booster_type.h"
#include "game/board/level/hexa_level_data.h"
#include "game/flow/profile/profile_data.h"

/// Holds the player's record for the whole run, announces changes of its main fields, and knows whether it
/// has changed since it was written. A setter that is given the present value does nothing, unless it says
/// so.
class UserProfile {
public:
    const ProfileData& Profile() const { return _profile; }
    /// Replaces the record, and raises onReplaced but no field's event. It does not mark it dirty.
    void SetProfile(ProfileData profile);

    bool IsDirty() const { return _isDirty; }
    void MarkDirty() { _isDirty = true; }
    void CleanDirty() { _isDirty = false; }

    int CurrentLevel() const { return _profile.currentLevel; }
    void SetCurrentLevel(int level);
    int CurrentLoopLevel() const { return _profile.loopLevel; }
    void SetCurrentLoopLevel(int level);

    int InGameCurrency() const { return _profile.ingameCurrency; }
    void SetInGameCurrency(int coins);
    /// Raises the balance, which stops at the largest int. An amount below 1 does nothing.
    void AddCoins(int amount);
    /// Takes the price and answers true, unless the balance is too low or the price negative.
    bool TrySpendCoins(int price);

    const std::vector<BoosterData>& Boosters() const { return _profile.boosterDatas; }
    /// Grows the list as needed. A change made through the result raises nothing and marks nothing.
    BoosterData& GetBoosterData(int kind);
    BoosterData& GetBoosterData(Cellvane::BoosterType kind) { return GetBoosterData(static_cast<int>(kind)); }
    /// Adds a signed amount, which counts as a use when it is negative.
    void ChangeBoosterAmount(Cellvane::BoosterType kind, int amount);

    // These setters always mark the record dirty.
    int FreeRewardMask() const { return _profile.freeRewardMask; }
    void SetFreeRewardMask(int mask);
    bool GetClaimState(int id) const;
    void SetClaimState(int id, bool claimed);
    const std::optional<std::vector<std::string>>& ListSavedRandomStacks() const {
        return _profile.savedRandomStacks;
    }
    void SetListSavedRandomStacks(std::optional<std::vector<std::string>> stacks);
    const std::optional<LevelDataProgress>& CurrentLevelProgress() const {
        return _profile.savedLevelProgress;
    }
    void SetCurrentLevelProgress(std::optional<LevelDataProgress> progress);

    bool IsPassTutorial(TutorialType tutorial) const;
    void FinishTutorial(TutorialType tutorial);

    const std::optional<std::string>& CountryCode() const { return _profile.countryCode; }
    void SetCountryCode(std::optional<std::string> code);
    const std::string& GoogleId() const { return _profile.googleId; }
    void SetGoogleId(std::string id);
    const std::string& AppleId() const { return _profile.appleId; }
    void SetAppleId(std::string id);
    const std::string& FacebookId() const { return _profile.facebookId; }
    void SetFacebookId(std::string id);
    const std::string& UserName() const { return _profile.userName; }
    void SetUserName(std::string name);
    int UserAvatar() const { return _profile.userAvatar; }
    void SetUserAvatar(int avatar);
    const std::string& TodayTime() const { return _profile.todayTime; }
    void SetTodayTime(std::string stamp);

    // These setters raise no event.
    int TimeStampInSeconds_firstTimeOpen() const { return _profile.timeStampInSeconds_firstTimeOpen; }
    void SetTimeStampInSeconds_firstTimeOpen(int seconds);
    int SavedQualityLevel() const { return _profile.savedQualityLevel; }
    void SetSavedQualityLevel(int level);
    bool IsOldUser() const { return _profile.isOldUser; }
    void SetIsOldUser(bool isOldUser);
    bool ChangedName() const { return _profile.changedName; }
    void SetChangedName(bool changed);
    const std::string& SyncTime() const { return _profile.syncTime; }
    void SetSyncTime(std::string stamp);
    const SyncedProgress& Synced() const { return _profile.syncedProgress; }
    /// Notes that the online record is stored with this stamp and this progress.
    void SetSynced(std::string stamp, SyncedProgress progress);
    const std::string& PendingSyncTime() const { return _profile.pendingSyncTime; }
    const SyncedProgress& PendingProgress() const { return _profile.pendingProgress; }
    /// Notes a write of the record that is on its way: once it is known to have landed, the device has synced
    /// this progress with this stamp.
    void SetPending(std::string stamp, SyncedProgress progress);
    /// The levels, coins and boosters held now.
    SyncedProgress HeldProgress() const;

    /// For what shows the profile: any field may have changed.
    Event<> onReplaced;
    Event<int> onLevelChanged;
    Event<int> onLoopLevelChanged;
    Event<int> InGameCurrencyChanged;
    /// With the number used.
    Event<int> onBoosterUsed;
    /// With the new amount.
    Event<Cellvane::BoosterType, int> OnBoosterAmountChanged;
    Event<std::optional<std::string>> CountryCodeChanged;
    Event<std::string> UserNameChanged;
    Event<std::string> GoogleIDChanged;
    Event<std::string> AppleIDChanged;
    Event<std::string> FacebookIDChanged;
    Event<int> UserAvatarChanged;
    Event<std::string> OnTodayTimeChanged;

private:
    template <class T>
    void Change(T& field, T value, const Event<T>* changed = nullptr);

    ProfileData _profile;
    bool _isDirty = false;
};
