/*
 * Exercises remote configuration, anonymous sign-in, analytics and social log-in as a game would,
 * on a runtime that can be restarted in the middle of a test. Each test first brings its fake
 * store, data files, clock or service switches into a state, then calls a service and lets frames
 * pass, because answers are looked for only after frames have run. Restart() separates what was
 * stored from what was merely held in memory.
 */
#include "services/app/anonymous_sign_in.h"
#include "services/local/app/local_analytics.h"
#include "services/local/app/local_remote_config.h"
#include "services/local/line_log.h"
#include "services/local/online/local_social_sign_in.h"
#include "services/local/test_overlay.h"
#include "support/engine_test.h"

namespace {

using Values = RemoteConfigService::Values;
using FetchStatus = RemoteConfigService::FetchStatus;

class LocalAppServicesTest : public EngineTest {
protected:
    static RemoteConfigService& Config() { return Use<RemoteConfigService>(); }

    // Passing nullopt stands for a file that cannot be read. The callback is ignored and the
    // status is read after two frames, so a fetch that never answers shows up as Pending.
    // Activate() is called even after a failure, which must leave the earlier values active.
    FetchStatus FetchAndActivate(std::optional<std::string> file, double cacheSeconds = 0) {
        data.files["remote_config.json"] = std::move(file);
        Config().Fetch(cacheSeconds, [](auto) {});
        Frames(2);
        Config().Activate();
        return Config().LastFetch().status;
    }
};

TEST_F(LocalAppServicesTest, ActivatedValuesOutlastARestartAndEveryKindOfFailedFetch) {
    // Every value becomes text: 45 turns into "45", the object into its compact JSON, and the null
    // member "d" is dropped.
    const Values expected{{"a", "text"}, {"b", "45"}, {"c", R"({"x":1})"}};
    EXPECT_EQ(FetchAndActivate(R"({"a":"text","b":45,"c":{"x":1},"d":null})"), FetchStatus::Success);
    Restart();
    EXPECT_EQ(Config().Active(), expected);

    EXPECT_EQ(FetchAndActivate(std::nullopt), FetchStatus::Error);
    EXPECT_EQ(FetchAndActivate("[1]"), FetchStatus::Error);
    EXPECT_EQ(FetchAndActivate(R"({"CheatPass":"secret)"), FetchStatus::Error);
    switches.SetMode(ServiceId::Remote, ServiceMode::Fail);
    EXPECT_EQ(FetchAndActivate("{}"), FetchStatus::Error);
    switches.SetMode(ServiceId::Remote, ServiceMode::Hang);
    EXPECT_EQ(FetchAndActivate("{}"), FetchStatus::Pending);
    EXPECT_EQ(Config().Active(), expected);
    // The truncated file above held this word, so a parse error must be logged without quoting the
    // content.
    EXPECT_EQ(log.Count("secret"), 0);
}

// The first values are served while they are younger than 3600 seconds, still with the status
// Success. At exactly 3600 the file is read again. Setting the clock back a day puts the stored
// time in the future, and such values count as expired, not as young for another day.
TEST_F(LocalAppServicesTest, YoungValuesAreServedAgainUnlessTheClockWasSetBack) {
    FetchAndActivate(R"({"a":"1"})");
    EXPECT_EQ(FetchAndActivate(R"({"a":"2"})", 3600), FetchStatus::Success);
    EXPECT_EQ(Config().Active().at("a"), "1");
    clock.Advance(3600);
    FetchAndActivate(R"({"a":"2"})", 3600);
    EXPECT_EQ(Config().Active().at("a"), "2");
    clock.utcAtStart -= 86400;
    FetchAndActivate(R"({"a":"3"})", 3600);
    EXPECT_EQ(Config().Active().at("a"), "3");
}

TEST_F(LocalAppServicesTest, AnUnreadableRecordIsSetAsideBesideWhatOlderInstallsSetAside) {
    store.entries["service/remote_config"] = "{broken";
    store.entries["service/remote_config.unreadable"] = "{kept by an older install";
    EXPECT_TRUE(Config().Active().empty());
    // The name ending in ".unreadable" is already taken, so the broken record has to move to
    // ".unreadable.1" before the new values replace it.
    FetchAndActivate(R"({"a":"1"})");
    EXPECT_EQ(store.entries["service/remote_config.unreadable.1"], "{broken");
    EXPECT_EQ(store.entries["service/remote_config.unreadable"], "{kept by an older install");
}

TEST_F(LocalAppServicesTest, TheAnonymousUserExistsOnlyOnceStoredAndThenForGood) {
    const auto signIn = [&] {
        // An empty string means success, so the starting text keeps a callback that never ran from
        // passing as one.
        std::string error = "no answer";
        Use<AnonymousSignIn>().SignIn([&](std::string answer) { error = std::move(answer); });
        Frames();
        return error;
    };
    store.failsWrite = [](int) { return true; };
    EXPECT_EQ(signIn(), "the user could not be stored");
    EXPECT_EQ(Use<AnonymousSignIn>().UserId(), "");

    store.failsWrite = nullptr;
    EXPECT_EQ(signIn(), "");
    const std::string id = Use<AnonymousSignIn>().UserId();
    EXPECT_EQ(id.size(), 32);
    Restart();
    // The id is compared after signing in again, which must find the stored user and not make a
    // new one.
    signIn();
    EXPECT_EQ(Use<AnonymousSignIn>().UserId(), id);
}

TEST_F(LocalAppServicesTest, AnalyticsKeepTheOrderAndTypesOfParameters) {
    struct : LineLog {
        void Append(std::string_view, std::string_view line) override { lines.emplace_back(line); }
        std::vector<std::string> lines;
    } recorded;
    runtime->Provide<LineLog>(recorded);
    auto& analytics = Use<AnalyticsService>();

    // Collection is still off here, so this event is dropped for good and does not appear once
    // collection is enabled.
    analytics.LogEvent({"too_early"});
    analytics.SetCollectionEnabled(true);
    // The repeated "z" keeps its first place but takes the last value, 4. The double stays 2.0 and
    // does not shrink to 2, and the line break is escaped so that an event remains one line.
    analytics.LogEvent({"win", {{"z", int64_t{3}}, {"m", 2.0}, {"a", "two\nlines"}, {"z", int64_t{4}}}});
    analytics.LogEvent({"bare"});
    analytics.SetUserProperty("id", "7");
    EXPECT_THAT(recorded.lines,
                testing::ElementsAre(R"({"name":"win","params":{"z":4,"m":2.0,"a":"two\nlines"}})",
                                     R"({"name":"bare","params":{}})", R"({"property":"id","value":"7"})"));
}

TEST_F(LocalAppServicesTest, ALogInOutlastsRestartsUntilTheLogOutOrTheAccountIsGone) {
    const auto restart = [this] {
        Restart();
        Use<SocialSignIn>().Initialize(nullptr);
        Frames(2);
        return Use<SocialSignIn>().CurrentAccessToken();
    };
    // Only initialises the service; nobody is logged in yet, so the result is not used.
    restart();
    Use<SocialSignIn>().LogIn({}, [] {});
    Frames(3);
    TestOverlay::Current().Choose(TestOverlay::Choice::Confirm, "Ann");
    Wait(1000);
    const std::optional<AccessToken> token = Use<SocialSignIn>().CurrentAccessToken();
    ASSERT_TRUE(token);
    // The fallback turns a lost token into a failed comparison, where value() would throw.
    EXPECT_EQ(restart().value_or(AccessToken()).userId, token->userId);

    Use<SocialSignIn>().LogOut();
    EXPECT_FALSE(restart());

    Use<SocialSignIn>().LogIn({}, [] {});
    Frames(3);
    TestOverlay::Current().Choose(TestOverlay::Choice::Confirm, "Ann");
    Wait(1000);
    // Wipes the service's side while the device keeps its token. The first restart must discard
    // that token, and the second shows that it does not come back.
    onlineRecords.entries.clear();
    EXPECT_FALSE(restart()) << "a token that the service no longer knows";
    EXPECT_FALSE(restart());
}

}  // namespace
