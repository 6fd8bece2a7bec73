/*
 * Stands in for the hosted application services, with ids from LocalRecord in place of accounts
 * and push tokens.
 */
#include "services/local/app/local_app_services.h"

#include "engine/core/json.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/runtime.h"
#include "services/local/local_record.h"
#include "services/local/service_switches.h"

namespace {

constexpr std::string_view USER_ID = "anonymous_user";

}  // namespace

void LocalAppServices::CheckDependencies(std::function<void(DependencyStatus)> done) {
    MainThreadQueue::Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

std::optional<HostedUser> LocalAnonymousSignIn::CurrentUser() const {
    // An empty stored id counts as signed out, just like a missing one. SignIn then has EnsureId
    // make a new id, so the earlier user does not come back.
    const std::string id = LocalRecord::FindId(USER_ID);
    return id.empty() ? std::nullopt : std::optional(HostedUser{.userId = id});
}

void LocalAnonymousSignIn::SignIn(std::function<void(std::string)> done) {
    // There are two ways to fail, each with its own text: the switch refuses the service, or
    // EnsureId returns nothing because a new id could not be written.
    Use<ServiceSwitches>().Answer(
        ServiceId::SignIn,
        [done] { done(LocalRecord::EnsureId(USER_ID).empty() ? "the user could not be stored" : ""); },
        [done] { done("the sign-in service is unavailable"); });
}

void LocalAnonymousSignIn::SignOut() {
    LocalRecord::Save(USER_ID, "");
}

void LocalPushMessages::EnableTokenRegistration() {
    MainThreadQueue::Post([this] {
        if (const std::string token = LocalRecord::EnsureId("push_token"); !token.empty())
            onToken.Raise(token);
    });
}
