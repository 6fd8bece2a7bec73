/*
 * Applies changes to the player's record, marks it dirty and tells listeners. Most setters go
 * through Change, which skips equal values; booster amounts, claims, the saved board and tutorials
 * edit the record directly and set the flag themselves. The sync methods record what the online
 * copy holds and which write is still awaiting its answer.
 */
#include "game/flow/profile/user_profile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits: 2147483647 + 5 would overflow an int, and stays at 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

int ClaimBit(int id) {
    // Ids repeat after 32: 3 and 35 both give 8. The unsigned shift lets id 31 reach the top bit.
    return static_cast<int>(1U << (id & 31));
}

}  // namespace

// Listeners run after the field is stored, so they read the new value from the profile too. The
// flag is raised last, so it ends up set even if a listener calls CleanDirty.
template <class T>
void UserProfile::Change(T& field, T value, const Event<T>* changed) {
    if (field == value) return;
    field = std::move(value);
    if (changed) changed->Raise(field);
    _isDirty = true;
}

void UserProfile::SetProfile(ProfileData profile) {
    _profile = std::move(profile);
    onReplaced.Raise();
}

void UserProfile::SetCurrentLevel(int level) {
    Change(_profile.currentLevel, std::clamp(level, 0, MAX_LEVEL_COUNTER), &onLevelChanged);
}

void UserProfile::SetCurrentLoopLevel(int level) {
    Change(_profile.loopLevel, std::clamp(level, 0, MAX_LEVEL_COUNTER), &onLoopLevelChanged);
}

void UserProfile::SetInGameCurrency(int coins) {
    Change(_profile.ingameCurrency, coins, &InGameCurrencyChanged);
}

void UserProfile::AddCoins(int amount) {
    if (amount > 0) SetInGameCurrency(SaturatingSum(InGameCurrency(), amount));
}

bool UserProfile::TrySpendCoins(int price) {
    // Refusing a negative price keeps a purchase from adding coins. A price of 0 succeeds without
    // an event.
    if (price < 0 || InGameCurrency() < price) return false;
    SetInGameCurrency(InGameCurrency() - price);
    return true;
}

BoosterData& UserProfile::GetBoosterData(int kind) {
    std::vector<BoosterData>& boosters = _profile.boosterDatas;
    // Kind 3 in a list of one grows it to four, the new ones empty. Growth may move the list, so
    // earlier references must not be kept. A negative kind makes at() throw.
    if (kind >= static_cast<int>(boosters.size())) boosters.resize(kind + 1);
    return boosters.at(kind);
}

void UserProfile::ChangeBoosterAmount(Cellvane::BoosterType kind, int amount) {
    // Raised before the change, so its listeners still see the old amount; the reference is taken
    // afterwards, as a listener might grow the list.
    if (amount < 0) onBoosterUsed.Raise(-amount);
    int& held = GetBoosterData(kind).amount;
    held = SaturatingSum(held, amount);
    OnBoosterAmountChanged.Raise(kind, held);
    _isDirty = true;
}

void UserProfile::SetFreeRewardMask(int mask) {
    _profile.freeRewardMask = mask;
    _isDirty = true;
}

bool UserProfile::GetClaimState(int id) const {
    return (FreeRewardMask() & ClaimBit(id)) != 0;
}

void UserProfile::SetClaimState(int id, bool claimed) {
    SetFreeRewardMask(claimed ? FreeRewardMask() | ClaimBit(id) : FreeRewardMask() & ~ClaimBit(id));
}

void UserProfile::SetListSavedRandomStacks(std::optional<std::vector<std::string>> stacks) {
    _profile.savedRandomStacks = std::move(stacks);
    _isDirty = true;
}

void UserProfile::SetCurrentLevelProgress(std::optional<LevelDataProgress> progress) {
    _profile.savedLevelProgress = std::move(progress);
    _isDirty = true;
}

bool UserProfile::IsPassTutorial(TutorialType tutorial) const {
    const std::vector<TutorialType>& passed = _profile.passedTutorial;
    return std::find(passed.begin(), passed.end(), tutorial) != passed.end();
}

void UserProfile::FinishTutorial(TutorialType tutorial) {
    if (IsPassTutorial(tutorial)) return;
    _profile.passedTutorial.push_back(tutorial);
    _isDirty = true;
}

void UserProfile::SetCountryCode(std::optional<std::string> code) {
    Change(_profile.countryCode, std::move(code), &CountryCodeChanged);
}

void UserProfile::SetGoogleId(std::string id) {
    Change(_profile.googleId, std::move(id), &GoogleIDChanged);
}

void UserProfile::SetAppleId(std::string id) {
    Change(_profile.appleId, std::move(id), &AppleIDChanged);
}

void UserProfile::SetFacebookId(std::string id) {
    Change(_profile.facebookId, std::move(id), &FacebookIDChanged);
}

void UserProfile::SetUserName(std::string name) {
    Change(_profile.userName, std::move(name), &UserNameChanged);
}

void UserProfile::SetUserAvatar(int avatar) {
    Change(_profile.userAvatar, avatar, &UserAvatarChanged);
}

void UserProfile::SetTodayTime(std::string stamp) {
    Change(_profile.todayTime, std::move(stamp), &OnTodayTimeChanged);
}

void UserProfile::SetTimeStampInSeconds_firstTimeOpen(int seconds) {
    Change(_profile.timeStampInSeconds_firstTimeOpen, seconds);
}

void UserProfile::SetSavedQualityLevel(int level) {
    Change(_profile.savedQualityLevel, level);
}

void UserProfile::SetIsOldUser(bool isOldUser) {
    Change(_profile.isOldUser, isOldUser);
}

void UserProfile::SetChangedName(bool changed) {
    Change(_profile.changedName, changed);
}

void UserProfile::SetSyncTime(std::string stamp) {
    Change(_profile.syncTime, std::move(stamp));
}

void UserProfile::SetSynced(std::string stamp, SyncedProgress progress) {
    // Compared before the stamp is moved away below. Only the answer to the pending write clears
    // it; another stamp leaves it waiting.
    if (stamp == _profile.pendingSyncTime) SetPending({}, {});
    Change(_profile.syncTime, std::move(stamp));
    Change(_profile.syncedProgress, std::move(progress));
}

void UserProfile::SetPending(std::string stamp, SyncedProgress progress) {
    Change(_profile.pendingSyncTime, std::move(stamp));
    Change(_profile.pendingProgress, std::move(progress));
}

SyncedProgress UserProfile::HeldProgress() const {
    // Filled by position: three ints stand in a row, so this order must match SyncedProgress, and
    // the compiler would not notice a swap.
    return {_profile.currentLevel, _profile.loopLevel, _profile.ingameCurrency, _profile.boosterDatas};
}
