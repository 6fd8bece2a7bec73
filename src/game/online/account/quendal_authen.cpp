/*
 * Wraps the two sign-in services and the link entries of the online database in awaitable calls.
 * Provider callbacks are turned into a Future that is awaited for at most ANSWER_SECONDS, so a
 * silent provider ends in a failure and not in an endless wait. Links are written as JSON text and
 * read back through ParseLink, which keeps "no link" (an empty text) apart from "could not be
 * read" (nullopt). Nothing is remembered between calls: who is signed in is asked of the services
 * each time.
 */
#include "game/online/account/quendal_authen.h"

#include <exception>

#include "engine/core/future.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/online/database/online_db.h"
#include "game/online/database/online_paths.h"

namespace Quendal::Auth {

namespace {

// An anonymous hosted user counts as nobody here, so the callers need only one check before they
// use its id.
std::optional<HostedUser> FederatedUser() {
    const std::optional<HostedUser> user = Use<AnonymousSignIn>().CurrentUser();
    return user && !user->isAnonymous ? user : std::nullopt;
}

std::optional<std::string> ParseLink(const std::string& json) {
    try {
        // An empty text skips the parser, which would reject it, and comes back as "no link". The
        // stored text "abc", quotes included, gives abc, while a bare 42 throws in get and ends as
        // nullopt.
        return json.empty() ? json : ParseJson(json).get<std::string>();
    } catch (const std::exception& error) {
        Log::Error("[Auth] A link cannot be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

Task<std::optional<AccessToken>> QuendalAuthen::SignInWithFacebook() {
    Log::Debug("====[Auth]=====Start FB Signin Progress");
    auto& facebook = Use<SocialSignIn>();
    if (!co_await WaitUntil([&] { return facebook.IsInitialized(); }, ANSWER_SECONDS)) co_return std::nullopt;
    Log::Debug("====[Auth]=====Call FB Login Progress");
    const Future<bool> returned;
    // The callback tells only that the log-in has ended, not how. The token read afterwards tells
    // a success from a cancelled or failed one.
    facebook.LogIn(GetFBPermission(), [tell = returned.Setter()] { tell(true); });
    if (co_await returned.Within(ANSWER_SECONDS)) co_return facebook.CurrentAccessToken();
    Log::Warning("[Auth] The log-in has had no answer");
    // The client may be part of the way there, and nobody would link the account any more.
    facebook.LogOut();
    co_return std::nullopt;
}

Task<std::optional<HostedUser>> QuendalAuthen::SignInWithGoogle() {
    co_return std::nullopt;
}

Task<bool> QuendalAuthen::RequestSignInAnonymous() {
    // Any present user is kept, a federated one included, so SignOut must come first when a fresh
    // anonymous user is wanted.
    if (Use<AnonymousSignIn>().CurrentUser()) co_return true;
    const Future<std::string> answer;
    Use<AnonymousSignIn>().SignIn(answer.Setter());
    // An empty error means success, so a timeout is given a text of its own to land on the failure
    // path.
    const std::string error = (co_await answer.Within(ANSWER_SECONDS)).value_or("there was no answer");
    if (!error.empty()) Log::Error("[Auth] The anonymous sign-in has failed: {}", error);
    co_return error.empty();
}

void QuendalAuthen::SignOut() {
    Use<AnonymousSignIn>().SignOut();
}

void QuendalAuthen::SignOutFacebook() {
    if (IsFacebookLoggedIn()) Use<SocialSignIn>().LogOut();
}

bool QuendalAuthen::IsFacebookLoggedIn() const {
    return Use<SocialSignIn>().CurrentAccessToken().has_value();
}

bool QuendalAuthen::IsLoggedIn(std::string_view providerID) const {
    const std::optional<HostedUser> user = FederatedUser();
    if (!user) return false;
    for (const std::string& provider : user->providerIds) {
        Log::Debug("==[Auth]====Provider ID: {}", provider);
        // A part of the id is enough: "google" matches "google.com".
        if (provider.find(providerID) != std::string::npos) return true;
    }
    return false;
}

Task<std::optional<std::string>> QuendalAuthen::GetLinkDataIDWithUserID(std::string uid) {
    const std::optional<std::string> json =
        co_await OnlineDB::Instance()->GetStringValue(OnlinePaths::Link(uid), OnlineDB::REQUEST_TIME_OUT);
    co_return json ? ParseLink(*json) : std::nullopt;
}

Task<std::optional<std::string>> QuendalAuthen::GetLinkedDataID() {
    // The hosted user's answer is final: when its link cannot be read, the Facebook token is not
    // tried.
    if (const std::optional<HostedUser> user = FederatedUser())
        co_return co_await GetLinkDataIDWithUserID(user->userId);
    const std::optional<AccessToken> token = Use<SocialSignIn>().CurrentAccessToken();
    if (!token) co_return std::string();
    const std::optional<std::string> dataID = co_await GetLinkDataIDWithUserID(token->userId);
    Log::Debug("[Auth] Read the data id \"{}\" for the Facebook user {}", dataID.value_or(""), token->userId);
    co_return dataID;
}

Task<bool> QuendalAuthen::LinkedDataIDWithUserID(std::string dataID, std::string userID) {
    // DumpJson puts the id in quotes, the form that ParseLink expects when the link is read back.
    co_return co_await OnlineDB::Instance()->StoreJsonValue(OnlinePaths::Link(userID), DumpJson(dataID),
                                                            OnlineDB::REQUEST_TIME_OUT);
}

void QuendalAuthen::LinkedAccountUID(const std::string& userID) {
    const std::optional<HostedUser> user = FederatedUser();
    if (!user) return;
    Log::Debug("[Auth] Linking the user {} to the data id {}", user->userId, userID);
    OnlineDB::Instance()->SetValueAsync(OnlinePaths::Link(user->userId), userID);
}

}  // namespace Quendal::Auth
