/*
 * Signs the player in to test accounts kept in the online store. Initialize brings back a kept
 * session if its account still matches. LogIn shows a sheet whose confirmed name goes through
 * Canonical to Enter, which opens or creates the account, sets _token and keeps the session. The
 * done callback carries no outcome, so a caller reads the current token to learn whether the
 * log-in worked.
 */
#include "services/local/online/local_social_sign_in.h"

#include <cstdint>
#include <utility>

#include "engine/core/activity.h"
#include "engine/core/json.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/runtime.h"
#include "services/local/local_record.h"
#include "services/local/online_store.h"
#include "services/local/service_switches.h"
#include "services/local/test_overlay.h"

namespace {

/// The name and the user id of the account that is logged in.
constexpr std::string_view SESSION = "social_session";

/// Neither capitals nor spaces tell two names apart.
std::string Canonical(const std::string& name) {
    std::string canonical;
    for (const char c : name) {
        // Only ASCII letters are folded: "Ann Lee" becomes "annlee", and a name of spaces alone
        // becomes empty, which OpenAccount refuses.
        if (c != ' ') canonical += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return canonical;
}

/// Made from the name (by FNV-1a), so that two devices that open one account at the same moment agree.
std::string NewUserId(const std::string& name) {
    uint64_t hash = 0xCBF29CE484222325;
    // Unsigned bytes keep values above 127 from sign-extending into the hash, and the product
    // wraps modulo 2^64.
    for (const unsigned char c : name) hash = (hash ^ c) * 0x100000001B3;
    return std::to_string(hash);
}

std::string AccountKey(const std::string& name) {
    return "accounts/" + name;
}

std::optional<AccessToken> OpenAccount(const std::string& name) {
    if (name.empty()) return std::nullopt;
    KeyValueStore& accounts = Use<OnlineStore>().records;
    const std::string key = AccountKey(name);
    if (const std::optional<std::string> userId = accounts.Read(key)) return AccessToken{*userId};
    const AccessToken token{NewUserId(name)};
    // A token is given only once the account is stored, so no session is kept for an account that
    // could not be written.
    return accounts.Write({{key, token.userId}}) ? std::optional(token) : std::nullopt;
}

}  // namespace

void LocalSocialSignIn::Initialize(Action done) {
    MainThreadQueue::Post([this, done = std::move(done)] {
        bool isGone = false;
        LocalRecord::Load(SESSION, [&](const nlohmann::json& session) {
            if (session.is_null()) return;
            const std::string userId = session.at("userId").get<std::string>();
            // An account that is absent or has another id counts as gone, since an empty optional
            // differs from any string.
            isGone = Use<OnlineStore>().records.Read(AccountKey(session.at("name"))) != userId;
            if (!isGone) _token = AccessToken{userId};
        });
        if (isGone) LocalRecord::Save(SESSION, nullptr);
        _isInitialized = true;
        if (done) done();
    });
}

void LocalSocialSignIn::LogIn(const std::vector<std::string>& /*readPermissions*/, Action done) {
    const auto answer = [this, done = std::move(done)](TestOverlay::Choice choice, const std::string& name) {
        if (choice != TestOverlay::Choice::Confirm) return done();
        Enter(Canonical(name), done);
    };
    TestOverlay::Current().Show({.kind = TestSheet::Kind::SignIn,
                                 .title = "TEST_SIGN_IN_TITLE",
                                 .text = "TEST_SIGN_IN_TEXT",
                                 .hasTextField = true},
                                answer);
}

void LocalSocialSignIn::Enter(const std::string& name, const Action& done) {
    const Action finish = [done, activity = Activity()] { done(); };
    const Action succeed = [this, name, finish] {
        // An account that cannot be opened leaves no token, even if another one was logged in
        // before.
        _token = OpenAccount(name);
        if (_token) Keep(name);
        finish();
    };
    Use<ServiceSwitches>().Answer(ServiceId::SignIn, succeed, finish);
}

void LocalSocialSignIn::LogOut() {
    _token.reset();
    // Initialize takes a null record for no session.
    LocalRecord::Save(SESSION, nullptr);
}

void LocalSocialSignIn::Keep(const std::string& name) {
    LocalRecord::Save(SESSION, {{"name", name}, {"userId", _token->userId}});
}
