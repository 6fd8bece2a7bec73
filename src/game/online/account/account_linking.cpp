#include "game/online/account/account_linking.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "game/flow/game_master.h"
#include "game/online/account/quendal_authen.h"
#include "game/online/database/game_online_data.h"

namespace AccountLinking {

namespace {

using Quendal::Auth::QuendalAuthen;

/// The data id that a first link was about to take. Should the link be cut short after a write, what that
/// left in the database is known to be this device's own.
constexpr std::string_view CLAIMED_DATA_ID = "QDL_ClaimedDataID";
/// The install's own progress, with the data id that it had, kept when a log-in takes other progress.
constexpr std::string_view OWN_PROGRESS = "own_progress";
/// Set from the moment a log-out has begun until it has finished.
constexpr std::string_view LEAVING = "QDL_LeavingAccount";

struct Transition {
    State from;
    Event event;
    State to;
};

constexpr Transition TABLE[] = {
    {State::NotLinked, Event::LogInAsked, State::Linking},
    {State::NotLinked, Event::LogOutAsked, State::SigningOut},
    {State::NotLinked, Event::Started, State::Resuming},
    {State::NotLinked, Event::StartedLeaving, State::SigningOut},
    {State::Resuming, Event::LinkRead, State::Resuming},
    {State::Resuming, Event::RecordRead, State::Resuming},
    {State::Resuming, Event::Stored, State::Mirroring},
    {State::Resuming, Event::Failed, State::NotLinked},
    {State::Resuming, Event::Hung, State::NotLinked},
    {State::Linking, Event::LinkRead, State::Linking},
    {State::Linking, Event::LinkReadElsewhere, State::Switching},
    {State::Linking, Event::RecordRead, State::Linking},
    {State::Linking, Event::Stored, State::Mirroring},
    {State::Linking, Event::Failed, State::NotLinked},
    {State::Switching, Event::RecordRead, State::Switching},
    {State::Switching, Event::Stored, State::Mirroring},
    {State::Switching, Event::Failed, State::NotLinked},
    {State::Mirroring, Event::LogOutAsked, State::Leaving},
    {State::Leaving, Event::Stored, State::NotLinked},
    {State::Leaving, Event::Failed, State::Mirroring},
    {State::SigningOut, Event::Stored, State::NotLinked},
    {State::SigningOut, Event::Failed, State::NotLinked},
};

struct Machine {
    State state = State::NotLinked;
    /// Counts the flows begun, so that one that was given up can take no further step.
    uint64_t flow = 0;
};

Machine& Current() {
    return PerRun<Machine>();
}

/// A flow's right to move the state: the one that it began.
using Ticket = uint64_t;

/// Begins a flow where the table allows it.
std::optional<Ticket> Begin(Event event) {
    const std::optional<State> next = Next(Current().state, event);
    if (!next) return std::nullopt;
    Log::Debug("[Auth] {}: the account is {}", NameOf(event), NameOf(*next));
    Current().state = *next;
    return ++Current().flow;
}

/// Takes the flow's step, and answers whether it may go on.
bool Step(Ticket ticket, Event event) {
    if (ticket != Current().flow) return false;
    const std::optional<State> next = Next(Current().state, event);
    if (!next) return false;
    if (*next != Current().state) Log::Debug("[Auth] {}: the account is {}", NameOf(event), NameOf(*next));
    Current().state = *next;
    return true;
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

/// The data id and all else that was staged go into one batch, so that the storage never holds one without
/// the other.
void SaveProfileAndDataID() {
    Profile().MarkDirty();
    SaveStore::Commit(SaveStore::SaveMoment::AccountSwitch);
}

Task<std::optional<OnlineCopy>> Read(std::string dataID) {
    co_return co_await OnlineCopy::Read(std::move(dataID), Master().UserID());
}

/// Whether the progress on the device is the install's own, and no account's that it has switched to.
bool IsOwnProgress() {
    const std::string& dataID = Master().DataID();
    return dataID.empty() || dataID == Master().UserID() || dataID == Preferences::GetString(CLAIMED_DATA_ID);
}

/// What a meeting needs to name the account in the record, and to take the settled progress here.
GameOnlineData::Meeting MeetingHere(Provider provider, const std::string& userID) {
    GameOnlineData::Meeting meeting;
    (provider == Provider::Facebook ? meeting.facebookId : meeting.googleId) = userID;
    meeting.bringer = &Profile();
    meeting.taker = []() -> UserProfile& { return Profile(); };
    return meeting;
}

/// Makes the copy the place where the progress on this device is kept, settled with it by the rule. For a
/// first link, the link is written once the record is: a link to nothing would wipe the next device that
/// followed it. Answers whether it is done; when it is not, nothing has changed on the device.
Task<bool> SettleOwnProgress(Ticket ticket, OnlineCopy copy, std::string userID, Provider provider,
                             bool writesLink) {
    GameOnlineData::Meeting meeting = MeetingHere(provider, userID);
    meeting.afterStored = [ticket, dataID = copy.dataID, userID, writesLink]() -> Task<bool> {
        if (writesLink && !co_await Authen().LinkedDataIDWithUserID(dataID, userID)) co_return false;
        co_return Step(ticket, Event::Stored);
    };
    if (!co_await Mirror().Meet(copy, GameOnlineData::DeviceOf(Profile(), copy), std::move(meeting)))
        co_return false;
    SaveProfileAndDataID();
    co_return true;
}

/// Where the progress on this device is to go when an account is linked to it.
Task<std::optional<OnlineCopy>> ReadOwnCopy(std::string userID) {
    if (!Master().DataID().empty()) co_return co_await Read(Master().DataID());
    if (!Master().UserID().empty()) {
        const std::optional<OnlineCopy> copy = co_await Read(Master().UserID());
        // The install's id can outlive its data, and then names the record of an earlier account.
        const bool isTaken = copy && copy->record && copy->dataID != Preferences::GetString(CLAIMED_DATA_ID);
        if (!isTaken) co_return copy;
    }
    co_return co_await Read(userID);
}

/// Answers whether the progress that is about to be left is safe: in its record, if it has one, and on the
/// device, if it is the install's own.
Task<bool> StoreBeforeLeaving() {
    if (Mirror().IsFetchedData()) co_return co_await Mirror().Flush();
    if (Master().DataID().empty()) co_return true;
    const std::optional<OnlineCopy> copy = co_await Read(Master().DataID());
    co_return copy&& co_await Mirror().StoreProgress(*copy, Profile());
}

void KeepOwnProgress() {
    if (!IsOwnProgress()) return;
    SaveStore::Stage(OWN_PROGRESS, {{"dataID", Master().DataID()}, {"profile", Profile().Profile()}});
}

/// Puts the install's own progress back on the device, as it was kept; nothing waits.
void ReturnToOwnProgress() {
    if (IsOwnProgress()) return;
    std::string dataID;
    ProfileData own{.timeStampInSeconds_firstTimeOpen = Profile().TimeStampInSeconds_firstTimeOpen()};
    SaveStore::Load(OWN_PROGRESS, [&](const nlohmann::json& kept) {
        own = kept.at("profile").get<ProfileData>();
        dataID = kept.at("dataID").get<std::string>();
    });
    Master().ResetUserProfile();
    Profile().SetProfile(std::move(own));
    Master().SetDataID(dataID);
}

/// Switches to the progress under the data id, unless that is the present one, and answers whether it has.
/// `displayName`, if there is one, replaces a name that the player did not choose.
Task<bool> CheckFetchingOnlineData(Ticket ticket, std::string linkedDataID, std::string displayName,
                                   Provider provider, std::string userID) {
    if (linkedDataID.empty() || linkedDataID == Master().DataID()) co_return false;
    const std::optional<OnlineCopy> copy = co_await Read(linkedDataID);
    if (!copy || !Step(ticket, Event::RecordRead) || !co_await StoreBeforeLeaving()) co_return false;

    // The device brings a fresh player's progress, which takes the record.
    GameOnlineData::Meeting meeting = MeetingHere(provider, userID);
    meeting.bringer = nullptr;
    meeting.afterStored = [ticket]() -> Task<bool> { co_return Step(ticket, Event::Stored); };
    // From here to the save nothing waits, so that no pause or kill can find half a switch.
    meeting.taker = []() -> UserProfile& {
        KeepOwnProgress();
        Mirror().Stop();
        return Master().ResetUserProfile();
    };
    if (!co_await Mirror().Meet(*copy, {}, std::move(meeting))) co_return false;

    UserProfile& profile = Profile();
    const bool isNamed =
        !profile.UserName().empty() && profile.UserName().find("Player") == std::string::npos;
    if (!displayName.empty() && !isNamed) profile.SetUserName(displayName);
    // An account that had no record yet has brought no id with it.
    SetProfileID(provider, userID);
    Master().CheckNewUser();
    SaveProfileAndDataID();
    co_return true;
}

/// The data id that the account is linked to, or the empty text after a failure. An account without a link
/// takes the progress on this device, unless that belongs to another account of the provider. When it is the
/// progress on this device, that is settled with its record and mirrored.
Task<std::string> RequestLinkedDataUserID(Ticket ticket, std::string userID, Provider provider) {
    const std::optional<std::string> linked = co_await Authen().GetLinkDataIDWithUserID(userID);
    if (!linked) co_return std::string();
    if (linked->empty() && (ProfileID(provider).empty() || ProfileID(provider) == userID)) {
        if (!Step(ticket, Event::LinkRead)) co_return std::string();
        const std::optional<OnlineCopy> copy = co_await ReadOwnCopy(userID);
        if (!copy || !Step(ticket, Event::RecordRead)) co_return std::string();
        Preferences::SetString(CLAIMED_DATA_ID, copy->dataID);
        SaveStore::Commit(SaveStore::SaveMoment::AccountSwitch);
        if (!co_await SettleOwnProgress(ticket, *copy, userID, provider, true)) co_return std::string();
        co_return copy->dataID;
    }
    if (linked->empty()) {
        // The progress here is another account's, so this one starts afresh under its own id.
        if (!co_await Read(userID)) co_return std::string();
        if (!co_await Authen().LinkedDataIDWithUserID(userID, userID)) co_return std::string();
        co_return userID;
    }

    // A link to the progress here, or to what a first link of this device left, settles with its record.
    const bool isLinked = !Master().DataID().empty();
    if (*linked != (isLinked ? Master().DataID() : Preferences::GetString(CLAIMED_DATA_ID)))
        co_return *linked;
    if (!Step(ticket, Event::LinkRead)) co_return std::string();
    const std::optional<OnlineCopy> copy = co_await Read(*linked);
    if (!copy || !Step(ticket, Event::RecordRead) ||
        !co_await SettleOwnProgress(ticket, *copy, userID, provider, false))
        co_return std::string();
    co_return *linked;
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

Task<bool> LogInSteps(Ticket ticket, Provider provider, Action onRefused) {
    const std::string userID = co_await SignIn(provider);
    if (userID.empty()) {
        onRefused();
        Step(ticket, Event::Failed);
        co_return false;
    }

    const std::string dataID = co_await RequestLinkedDataUserID(ticket, userID, provider);
    bool switched = false;
    if (!dataID.empty() && CurrentState() == State::Linking && Step(ticket, Event::LinkReadElsewhere))
        switched = co_await CheckFetchingOnlineData(ticket, dataID, "", provider, userID);
    if (switched) {
        const Provider other = provider == Provider::Facebook ? Provider::Google : Provider::Facebook;
        if (IsLoggedIn(other)) co_await SignOut(other);
    } else if (CurrentState() != State::Mirroring || ticket != Current().flow) {
        Log::Warning("[Auth] The account could not be linked");
        Step(ticket, Event::Failed);
        co_await SignOut(provider);
    }
    co_return switched;
}

/// The part of a log-out that waits for nothing, and that a start finishes if a kill cuts it short.
Task<bool> FinishLogOut(Ticket ticket, Provider provider) {
    co_await SignOut(provider);
    Mirror().Stop();
    const bool switched = !IsOwnProgress();
    ReturnToOwnProgress();
    Preferences::SetString(LEAVING, "");
    SaveProfileAndDataID();
    Step(ticket, Event::Stored);
    co_return switched;
}

Task<bool> LogOutSteps(Ticket ticket, Provider provider) {
    if (!co_await StoreBeforeLeaving()) {
        Log::Warning("[Auth] What waits cannot be stored, so the account is not left");
        Step(ticket, Event::Failed);
        co_return false;
    }
    if (ticket != Current().flow) co_return false;
    Preferences::SetString(LEAVING, "1");
    if (!SaveStore::Commit(SaveStore::SaveMoment::AccountSwitch)) {
        // Without the mark, a kill before the disk works again would bring the account back at the next
        // start. The mark is taken back, so that the retry does not store a log-out that never went on.
        Preferences::SetString(LEAVING, "");
        Log::Warning(
            "[Auth] The device cannot store that a log-out is under way, so the account is not left");
        Step(ticket, Event::Failed);
        co_return false;
    }
    co_return co_await FinishLogOut(ticket, provider);
}

Task<> BehindLoadingView(Task<bool> steps, Done done) {
    Master().ActiveLoading(true);
    const bool switched = co_await steps;
    Master().ActiveLoading(false);
    done(switched);
}

/// Answers whether the kept log-in has been dealt with, taken up or undone.
Task<bool> TakeUpKeptLogIn(Ticket ticket) {
    if (CurrentState() == State::SigningOut) {
        co_await FinishLogOut(ticket, Provider::Facebook);
        co_return true;
    }
    const std::optional<AccessToken> token = Use<SocialSignIn>().CurrentAccessToken();
    if (!token) co_return Step(ticket, Event::Failed);
    if (Master().DataID().empty()) {
        Log::Warning("[Auth] A log-in was kept whose link was never finished");
        Authen().SignOutFacebook();
        co_return Step(ticket, Event::Failed);
    }
    const std::optional<std::string> linked = co_await Authen().GetLinkDataIDWithUserID(token->userId);
    if (!linked || ticket != Current().flow) co_return false;
    if (*linked != Master().DataID()) {
        Log::Warning("[Auth] The kept log-in is linked to other progress");
        Authen().SignOutFacebook();
        co_return Step(ticket, Event::Failed);
    }
    if (!Step(ticket, Event::LinkRead)) co_return false;
    const std::optional<OnlineCopy> copy = co_await Read(*linked);
    co_return copy&& Step(ticket, Event::RecordRead) &&
        co_await SettleOwnProgress(ticket, *copy, token->userId, Provider::Facebook, false);
}

Task<> ResumeSteps(Ticket ticket, double timeOut) {
    const bool isReady = co_await WaitUntil([] { return Use<SocialSignIn>().IsInitialized(); }, timeOut);
    if (!isReady || !co_await TakeUpKeptLogIn(ticket)) {
        Log::Warning("[Auth] The kept log-in is not taken up until the next start");
        Step(ticket, Event::Failed);
    }
}

}  // namespace

std::optional<State> Next(State state, Event event) {
    for (const Transition& each : TABLE)
        if (each.from == state && each.event == event) return each.to;
    return std::nullopt;
}

std::string_view NameOf(State state) {
    switch (state) {
        case State::NotLinked: return "not linked";
        case State::Resuming: return "resuming";
        case State::Linking: return "linking";
        case State::Switching: return "switching";
        case State::Mirroring: return "linked and mirroring";
        case State::Leaving: return "leaving";
        case State::SigningOut: return "signing out";
    }
    return "unknown";
}

std::string_view NameOf(Event event) {
    switch (event) {
        case Event::LogInAsked: return "log-in asked";
        case Event::LogOutAsked: return "log-out asked";
        case Event::Started: return "started";
        case Event::StartedLeaving: return "started while leaving";
        case Event::LinkRead: return "link read";
        case Event::LinkReadElsewhere: return "link read, to other progress";
        case Event::RecordRead: return "record read";
        case Event::Stored: return "stored";
        case Event::Failed: return "failed";
        case Event::Hung: return "hung";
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
    const std::optional<Ticket> ticket = Begin(Event::LogInAsked);
    if (!ticket) return done(false);
    Spawn(BehindLoadingView(LogInSteps(*ticket, provider, std::move(onRefused)), std::move(done)));
}

void LogOut(Provider provider, Done done) {
    const std::optional<Ticket> ticket = Begin(Event::LogOutAsked);
    if (!ticket) return done(false);
    Spawn(BehindLoadingView(LogOutSteps(*ticket, provider), std::move(done)));
}

Task<> Resume(double timeOut) {
    const bool isLeaving = !Preferences::GetString(LEAVING).empty();
    const std::optional<Ticket> ticket = Begin(isLeaving ? Event::StartedLeaving : Event::Started);
    if (!ticket) co_return;
    const TaskHandle steps = Spawn(ResumeSteps(*ticket, timeOut));
    co_await WaitUntil([&] { return !steps.IsRunning(); }, timeOut);
    Step(*ticket, Event::Hung);
}

}  // namespace AccountLinking
