#include "game/online/account/account_linking.h"

#include <cstdint>
#include <optional>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/flow/game_master.h"
#include "game/online/account/quendal_authen.h"
#include "game/online/database/game_online_data.h"
#include "game/online/database/online_paths.h"

namespace AccountLinking {

namespace {

using Quendal::Auth::QuendalAuthen;

/// The data id that a first link was about to take. Should the link be cut short after a write, what that
/// left in the database is known to be this device's own.
constexpr std::string_view CLAIMED_DATA_ID = "QDL_ClaimedDataID";

GameMaster& Master() {
    return *GameMaster::Instance();
}

QuendalAuthen& Authen() {
    return *QuendalAuthen::Instance();
}

GameOnlineData& Mirror() {
    return *GameOnlineData::Instance();
}

UserProfile& Profile() {
    return Master().GetUserProfile();
}

const std::string& ProfileID(Provider provider) {
    return provider == Provider::Facebook ? Profile().FacebookId() : Profile().GoogleId();
}

void SetProfileID(Provider provider, const std::string& userID) {
    if (provider == Provider::Facebook) return Profile().SetFacebookId(userID);
    Profile().SetGoogleId(userID);
}

/// The data id goes into the same batch, so that the storage never holds one without the other.
void SaveProfileAndDataID() {
    Profile().MarkDirty();
    Master().SaveUserProfile();
}

/// Whether another device has played further on this record, which must then not be written over.
bool IsAhead(const OnlineCopy& copy) {
    return copy.record && int64_t{copy.record->l} + copy.record->ll >= Master().DisplayLevel();
}

Task<bool> StoreProgress(OnlineCopy copy) {
    if (IsAhead(copy)) co_return true;
    co_return co_await OnlineDB::Instance()->StoreJsonValue(
        OnlinePaths::User(copy.dataID), GameOnlineData::GetUpdatedData(copy, Profile()).ToJson(),
        OnlineDB::REQUEST_TIME_OUT);
}

/// Makes the copy the place where the progress on this device is kept.
void KeepProgressIn(const OnlineCopy& copy, const std::string& userID, Provider provider) {
    SetProfileID(provider, userID);
    Master().SetDataID(copy.dataID);
    if (!Mirror().IsFetchedData() && !IsAhead(copy)) Mirror().Overwrite(copy, Profile());
    SaveProfileAndDataID();
}

/// Where the progress on this device is to go when an account is linked to it.
Task<std::optional<OnlineCopy>> ReadOwnCopy(std::string userID) {
    if (!Master().DataID().empty()) co_return co_await OnlineCopy::Read(Master().DataID());
    if (!Master().UserID().empty()) {
        const std::optional<OnlineCopy> copy = co_await OnlineCopy::Read(Master().UserID());
        // The install's id can outlive its data, and then names the record of an earlier account.
        const bool isTaken = copy && copy->record && copy->dataID != Preferences::GetString(CLAIMED_DATA_ID);
        if (!isTaken) co_return copy;
    }
    co_return co_await OnlineCopy::Read(userID);
}

Task<std::string> LinkOwnProgress(std::string userID, Provider provider) {
    const std::optional<OnlineCopy> copy = co_await ReadOwnCopy(userID);
    if (!copy) co_return std::string();
    Preferences::SetString(CLAIMED_DATA_ID, copy->dataID);
    Preferences::Save();
    // The record goes first: a link to nothing would wipe the next device that followed it.
    if (!co_await StoreProgress(*copy)) co_return std::string();
    if (!co_await Authen().LinkedDataIDWithUserID(copy->dataID, userID)) co_return std::string();
    KeepProgressIn(*copy, userID, provider);
    co_return copy->dataID;
}

/// Nothing is mirrored after a restart until the player logs in again, which takes it up where it stopped.
Task<std::string> FollowLink(std::string dataID, std::string userID, Provider provider) {
    const bool isLinked = !Master().DataID().empty();
    if (dataID != (isLinked ? Master().DataID() : Preferences::GetString(CLAIMED_DATA_ID))) co_return dataID;
    const std::optional<OnlineCopy> copy = co_await OnlineCopy::Read(dataID);
    if (!copy) co_return std::string();
    if (isLinked || !IsAhead(*copy)) KeepProgressIn(*copy, userID, provider);
    co_return dataID;
}

/// Answers whether the progress that is about to be left is safe in its record, if it has one.
Task<bool> StoreBeforeLeaving() {
    if (Master().DataID().empty()) co_return true;
    const std::optional<OnlineCopy> copy = co_await OnlineCopy::Read(Master().DataID());
    if (!copy) co_return false;
    co_return co_await StoreProgress(*copy);
}

/// The account's user id; empty when the provider gives none.
Task<std::string> SignIn(Provider provider) {
    if (provider == Provider::Facebook)
        co_return (co_await Authen().SignInWithFacebook()).value_or(AccessToken()).userId;
    co_return (co_await Authen().SignInWithGoogle()).value_or(HostedUser()).userId;
}

Task<> SignOut(Provider provider) {
    if (provider == Provider::Facebook) co_return Authen().SignOutFacebook();
    Authen().SignOut();
    co_await Authen().RequestSignInAnonymous();
}

Task<bool> LogInSteps(Provider provider, Action onRefused) {
    const std::string userID = co_await SignIn(provider);
    if (userID.empty()) {
        onRefused();
        co_return false;
    }

    const std::string dataID = co_await RequestLinkedDataUserID(userID, provider);
    const bool switched = co_await CheckFetchingOnlineData(dataID, "");
    if (switched) {
        // An account that had no record yet has brought no id with it.
        SetProfileID(provider, userID);
        SaveProfileAndDataID();
        const Provider other = provider == Provider::Facebook ? Provider::Google : Provider::Facebook;
        if (IsLoggedIn(other)) co_await SignOut(other);
    } else if (dataID.empty() || dataID != Master().DataID()) {
        Log::Warning("[Auth] The account could not be linked");
        co_await SignOut(provider);
    }
    co_return switched;
}

Task<bool> LogOutSteps(Provider provider) {
    co_await SignOut(provider);
    const std::optional<std::string> linked = co_await Authen().GetLinkedDataID();
    if (!linked) co_return false;
    co_return co_await CheckFetchingOnlineData(linked->empty() ? Master().UserID() : *linked, "");
}

Task<> BehindLoadingView(Task<bool> steps, Done done) {
    Master().ActiveLoading(true);
    const bool switched = co_await steps;
    Master().ActiveLoading(false);
    done(switched);
}

}  // namespace

bool IsLoggedIn(Provider provider) {
    return provider == Provider::Facebook ? Authen().IsFacebookLoggedIn() : Authen().IsGoogleLoggedIn();
}

void LogIn(Provider provider, Action onRefused, Done done) {
    Spawn(BehindLoadingView(LogInSteps(provider, std::move(onRefused)), std::move(done)));
}

void LogOut(Provider provider, Done done) {
    Spawn(BehindLoadingView(LogOutSteps(provider), std::move(done)));
}

Task<std::string> RequestLinkedDataUserID(std::string userID, Provider provider) {
    const std::optional<std::string> linked = co_await Authen().GetLinkDataIDWithUserID(userID);
    if (!linked) co_return std::string();
    if (!linked->empty()) co_return co_await FollowLink(*linked, userID, provider);
    if (ProfileID(provider).empty() || ProfileID(provider) == userID)
        co_return co_await LinkOwnProgress(userID, provider);

    // The progress here is another account's, so this one starts afresh under its own id.
    if (!co_await OnlineCopy::Read(userID)) co_return std::string();
    if (!co_await Authen().LinkedDataIDWithUserID(userID, userID)) co_return std::string();
    co_return userID;
}

Task<bool> CheckFetchingOnlineData(std::string linkedDataID, std::string displayName) {
    if (linkedDataID.empty() || linkedDataID == Master().DataID()) co_return false;
    const std::optional<OnlineCopy> copy = co_await OnlineCopy::Read(linkedDataID);
    if (!copy) co_return false;
    if (!co_await StoreBeforeLeaving()) co_return false;

    // From here to the save nothing waits, so that no pause or kill can find half a switch.
    Mirror().SyncData();
    Mirror().RemoveCallbacks();
    UserProfile& profile = Master().ResetUserProfile();
    Mirror().ResetLocalData(profile);
    Mirror().ResetFetchingData();
    Master().SetDataID(linkedDataID);
    Mirror().Merge(*copy, profile);

    const bool isNamed =
        !profile.UserName().empty() && profile.UserName().find("Player") == std::string::npos;
    if (!displayName.empty() && !isNamed) profile.SetUserName(displayName);
    Master().CheckNewUser();
    SaveProfileAndDataID();
    co_return true;
}

}  // namespace AccountLinking
