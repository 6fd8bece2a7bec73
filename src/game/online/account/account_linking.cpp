#include "game/online/account/account_linking.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "game/flow/game_master.h"
#include "game/online/account/quendal_authen.h"
#include "game/online/database/game_online_data.h"
#include "game/online/database/online_paths.h"
#include "game/online/database/settlement.h"

namespace AccountLinking {

namespace {

using Quendal::Auth::QuendalAuthen;
using Settlement::Outcome;

/// The data id that a first link was about to take. Should the link be cut short after a write, what that
/// left in the database is known to be this device's own.
constexpr std::string_view CLAIMED_DATA_ID = "QDL_ClaimedDataID";

struct Machine {
    State state = State::NotLinked;
    bool isResuming = false;
    /// The start no longer waits for the log-in to be taken up, which must then change nothing.
    bool isResumeLate = false;
};

Machine& Current() {
    return PerRun<Machine>();
}

void Enter(State state) {
    if (Current().state == state) return;
    Current().state = state;
    Log::Debug("[Auth] The account is {}", NameOf(state));
}

/// Where a flow ends: mirroring, or not.
void Rest() {
    Enter(GameOnlineData::Instance()->IsFetchedData() ? State::Mirroring : State::NotLinked);
}

bool IsAtRest() {
    return Current().state == State::NotLinked || Current().state == State::Mirroring;
}

bool IsResumeGivenUp() {
    return Current().isResuming && Current().isResumeLate;
}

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
    SaveStore::Commit(SaveStore::SaveMoment::AccountSwitch);
}

/// Stores the settled record, unless the device takes the record as it stands, and answers whether it is.
Task<bool> StoreSettled(OnlineCopy copy, OnlineData settled, Outcome outcome) {
    if (outcome == Outcome::TakeRecord) co_return true;
    co_return co_await OnlineDB::Instance()->Store(
        OnlineData::Write(OnlinePaths::User(copy.dataID), settled.ToJson()), OnlineDB::REQUEST_TIME_OUT);
}

/// Makes the copy the place where the progress on this device is kept, settled with it by the rule. The
/// record goes first and then, for a first link, the link: a link to nothing would wipe the next device that
/// followed it. Answers whether it is done; when it is not, nothing has changed on the device.
Task<bool> SettleOwnProgress(OnlineCopy copy, std::string userID, Provider provider, bool writesLink) {
    const Outcome outcome = Settlement::Decide(Profile(), copy);
    if (outcome == Outcome::ChangeNothing) co_return false;
    OnlineData settled = Settlement::Settled(copy, Profile(), outcome);
    (provider == Provider::Facebook ? settled.fb : settled.gg) = userID;
    if (!co_await StoreSettled(copy, settled, outcome)) co_return false;
    if (writesLink && !co_await Authen().LinkedDataIDWithUserID(copy.dataID, userID)) co_return false;
    if (IsResumeGivenUp()) co_return false;
    Master().SetDataID(copy.dataID);
    Mirror().Adopt(copy, settled, Profile(), true);
    // A record taken as it stands may still lack the account.
    if (copy.record && (copy.record->fb != settled.fb || copy.record->gg != settled.gg))
        Mirror().WriteWhole();
    SaveProfileAndDataID();
    Enter(State::Mirroring);
    co_return true;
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
    SaveStore::Commit(SaveStore::SaveMoment::AccountSwitch);
    if (!co_await SettleOwnProgress(*copy, userID, provider, true)) co_return std::string();
    co_return copy->dataID;
}

/// A link to the progress here, or to what a first link of this device left, settles with its record. Any
/// other is the progress of another device, to switch to.
Task<std::string> FollowLink(std::string dataID, std::string userID, Provider provider) {
    const bool isLinked = !Master().DataID().empty();
    if (dataID != (isLinked ? Master().DataID() : Preferences::GetString(CLAIMED_DATA_ID))) co_return dataID;
    const std::optional<OnlineCopy> copy = co_await OnlineCopy::Read(dataID);
    if (!copy || !co_await SettleOwnProgress(*copy, userID, provider, false)) co_return std::string();
    co_return dataID;
}

/// Answers whether the progress that is about to be left is safe in its record, if it has one. It is stored
/// as the device holds it, boosters included, and neither level of the record falls.
Task<bool> StoreBeforeLeaving() {
    if (Master().DataID().empty()) co_return true;
    const std::optional<OnlineCopy> copy = co_await OnlineCopy::Read(Master().DataID());
    if (!copy) co_return false;
    const Outcome keep = Outcome::KeepDevice;
    co_return co_await StoreSettled(*copy, Settlement::Settled(*copy, Profile(), keep), keep);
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
    Enter(State::Linking);
    const std::string userID = co_await SignIn(provider);
    if (userID.empty()) {
        onRefused();
        Rest();
        co_return false;
    }

    const std::string dataID = co_await RequestLinkedDataUserID(userID, provider);
    const bool isOwn = !dataID.empty() && dataID == Master().DataID();
    bool switched = false;
    if (!isOwn) switched = co_await CheckFetchingOnlineData(dataID, "");
    if (switched) {
        // An account that had no record yet has brought no id with it.
        SetProfileID(provider, userID);
        SaveProfileAndDataID();
        const Provider other = provider == Provider::Facebook ? Provider::Google : Provider::Facebook;
        if (IsLoggedIn(other)) co_await SignOut(other);
    } else if (!isOwn || !Mirror().IsFetchedData()) {
        Log::Warning("[Auth] The account could not be linked");
        co_await SignOut(provider);
    }
    Rest();
    co_return switched;
}

Task<bool> LogOutSteps(Provider provider) {
    Enter(State::Leaving);
    co_await SignOut(provider);
    Mirror().Stop();
    const std::optional<std::string> linked = co_await Authen().GetLinkedDataID();
    bool switched = false;
    const bool toOwn = linked && linked->empty();
    if (linked) switched = co_await CheckFetchingOnlineData(toOwn ? Master().UserID() : *linked, "");
    // The install's own progress belongs to no account, and nobody would see its record.
    if (switched && toOwn) Mirror().Stop();
    Rest();
    co_return switched;
}

Task<> BehindLoadingView(Task<bool> steps, Done done) {
    Master().ActiveLoading(true);
    const bool switched = co_await steps;
    Master().ActiveLoading(false);
    done(switched);
}

/// Answers whether the kept log-in has been dealt with, taken up or undone.
Task<bool> TakeUpKeptLogIn() {
    const std::optional<AccessToken> token = Use<SocialSignIn>().CurrentAccessToken();
    if (!token) co_return true;
    if (Master().DataID().empty()) {
        Log::Warning("[Auth] A log-in was kept whose link was never finished");
        Authen().SignOutFacebook();
        co_return true;
    }
    Enter(State::Linking);
    const std::optional<std::string> linked = co_await Authen().GetLinkDataIDWithUserID(token->userId);
    if (!linked) co_return false;
    if (*linked != Master().DataID()) {
        if (IsResumeGivenUp()) co_return false;
        Log::Warning("[Auth] The kept log-in is linked to other progress");
        Authen().SignOutFacebook();
        co_return true;
    }
    const std::optional<OnlineCopy> copy = co_await OnlineCopy::Read(*linked);
    co_return copy&& co_await SettleOwnProgress(*copy, token->userId, Provider::Facebook, false);
}

Task<> ResumeSteps(double timeOut) {
    Current().isResuming = true;
    const bool isReady = co_await WaitUntil([] { return Use<SocialSignIn>().IsInitialized(); }, timeOut);
    if (isReady && !co_await TakeUpKeptLogIn())
        Log::Warning("[Auth] The kept log-in is not taken up until the next start");
    Current().isResuming = false;
    Rest();
}

}  // namespace

std::string_view NameOf(State state) {
    switch (state) {
        case State::NotLinked: return "not linked";
        case State::Linking: return "linking";
        case State::Mirroring: return "linked and mirroring";
        case State::Switching: return "switching";
        case State::Leaving: return "leaving";
    }
    return "unknown";
}

State CurrentState() {
    return Current().state;
}

bool IsLoggedIn(Provider provider) {
    return provider == Provider::Facebook ? Authen().IsFacebookLoggedIn() : Authen().IsGoogleLoggedIn();
}

void LogIn(Provider provider, Action onRefused, Done done) {
    if (!IsAtRest()) return done(false);
    Spawn(BehindLoadingView(LogInSteps(provider, std::move(onRefused)), std::move(done)));
}

void LogOut(Provider provider, Done done) {
    if (!IsAtRest()) return done(false);
    Spawn(BehindLoadingView(LogOutSteps(provider), std::move(done)));
}

Task<> Resume(double timeOut) {
    if (Current().state != State::NotLinked) co_return;
    Current().isResumeLate = false;
    const TaskHandle steps = Spawn(ResumeSteps(timeOut));
    co_await WaitUntil([&] { return !steps.IsRunning(); }, timeOut);
    Current().isResumeLate = true;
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
    const State before = Current().state;
    Enter(State::Switching);
    const std::optional<OnlineCopy> copy = co_await OnlineCopy::Read(linkedDataID);
    if (!copy || !co_await StoreBeforeLeaving()) {
        Enter(before);
        co_return false;
    }

    // From here to the save nothing waits, so that no pause or kill can find half a switch.
    Mirror().Stop();
    UserProfile& profile = Master().ResetUserProfile();
    Mirror().ResetLocalData(profile);
    Master().SetDataID(linkedDataID);
    Mirror().Settle(*copy, profile);

    const bool isNamed =
        !profile.UserName().empty() && profile.UserName().find("Player") == std::string::npos;
    if (!displayName.empty() && !isNamed) profile.SetUserName(displayName);
    Master().CheckNewUser();
    SaveProfileAndDataID();
    Enter(State::Mirroring);
    co_return true;
}

}  // namespace AccountLinking
