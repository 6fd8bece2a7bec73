/*
 * Checks how remote values, analytics events and ad revenue pass through the gateway and
 * AnalyticsHelper. The fixture supplies the gateway, a log, a clock and the list of delivered
 * events, while switches makes a single service fail. StartServices is the turning point in most
 * tests: what is asked or logged before it meets fallbacks or a queue, and what comes after it
 * meets fetched values and direct delivery. Tests that call Restart must call AddGateway again
 * before they use the gateway.
 */
#include "game/framework/analytics/ad_hooks.h"
#include "game/framework/analytics/analytics_helper.h"
#include "services/app/app_services.h"
#include "services/app/push_messages.h"
#include "support/remote_services_test.h"

namespace {

using namespace Quendal::GameFramework;
using testing::ElementsAre;
using Parameter = AnalyticsParameter;

// Each getter takes the caller's default and returns it whenever the stored text can't be read as
// the wanted type. Leading blanks are accepted, as " 45" shows.
TEST_F(RemoteServicesTest, AValueIsServedOnlyWhenItIsOfTheTypeAskedFor) {
    StartServices({{"int", " 45"},
                   {"wide", "4294967298"},
                   {"real", "0.1"},
                   {"huge", "1e300"},
                   {"word", "abc"},
                   {"off", "False"},
                   {"empty", ""}});
    EXPECT_TRUE(gateway->CheckServicesInit());
    EXPECT_EQ(gateway->GetIntValueRemoteConfig("int", 30), 45);
    EXPECT_EQ(gateway->GetFloatValueRemoteConfig("real", 7), 0.1f);
    EXPECT_FALSE(gateway->GetBoolValueRemoteConfig("off", true));
    EXPECT_EQ(gateway->GetStringValueRemoteConfig("empty", "fallback"), "fallback");
    // 4294967298 is 2^32 + 2, so a plain cut to 32 bits would give 2; the default must come back
    // instead.
    EXPECT_EQ(gateway->GetIntValueRemoteConfig("wide", 30), 30);
    // 1e300 is a valid number but fits neither an int nor a float, so it counts as unreadable just
    // like "abc".
    for (const char* key : {"word", "empty", "missing", "huge"}) {
        EXPECT_EQ(gateway->GetIntValueRemoteConfig(key, 30), 30) << key;
        EXPECT_EQ(gateway->GetFloatValueRemoteConfig(key, 7), 7) << key;
        EXPECT_TRUE(gateway->GetBoolValueRemoteConfig(key, true)) << key;
    }
}

TEST_F(RemoteServicesTest, AFailedFetchLeavesTheLastRunsValuesOnceTheServicesHaveStarted) {
    StartServices({{"key", "old"}});
    Restart();
    AddGateway();
    // The first run's value is already stored, but it isn't served before the services have
    // started.
    EXPECT_EQ(gateway->GetStringValueRemoteConfig("key", "fallback"), "fallback");
    switches.SetMode(ServiceId::Remote, ServiceMode::Fail);
    StartServices({{"key", "new"}});
    // Dependencies and fetch are reported separately: the first check is done although the failed
    // fetch keeps CheckServicesInit false. "old" is served all the same, and "new" never arrives.
    EXPECT_TRUE(gateway->IsDoneCheckDependencies());
    EXPECT_FALSE(gateway->CheckServicesInit());
    EXPECT_EQ(gateway->GetStringValueRemoteConfig("key", "fallback"), "old");
}

// Unlike a failed fetch, a failed sign-in leaves the start successful. It shows only as an empty
// user ID and one log line.
TEST_F(RemoteServicesTest, AFailedSignInDoesNotHoldUpTheStart) {
    switches.SetMode(ServiceId::SignIn, ServiceMode::Fail);
    StartServices();
    EXPECT_TRUE(gateway->CheckServicesInit());
    EXPECT_EQ(gateway->GetUserID(), "");
    EXPECT_EQ(log.Count("sign-in failed"), 1);
}

TEST_F(RemoteServicesTest, WithoutTheirDependenciesTheServicesNeverStart) {
    // Answers the dependency check at once with a failure, so the start ends there: the queued
    // event isn't delivered and the value "1" isn't served.
    struct : AppServices {
        void CheckDependencies(std::function<void(DependencyStatus)> done) override {
            done(DependencyStatus::UnavailableOther);
        }
        void SetCrashReportCollection(bool) override {}
    } broken;
    runtime->Provide<AppServices>(broken);
    gateway->LogEvent("lost");
    StartServices({{"key", "1"}});
    EXPECT_EQ(gateway->GetIntValueRemoteConfig("key", 2), 2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.Count("UnavailableOther"), 1);
}

TEST_F(RemoteServicesTest, EventsWaitForTheStartAndKeepTheirOrderAndTypes) {
    // Characters such as the space and the dash become underscores in event names and in parameter
    // keys alike.
    gateway->LogEvent("level start-2", {{"my key", 3},
                                        {"price", 1.5f},
                                        {"ok", true},
                                        {"none", std::optional<int>()},
                                        {"name", "x"},
                                        {"size", size_t{4}}});
    gateway->LogEvent("second");
    Frames(3);
    EXPECT_TRUE(events.empty());
    StartServices();
    gateway->LogEvent("third");
    ASSERT_THAT(EventNames(), ElementsAre("level_start_2", "second", "third"));
    // Integers widen to int64_t and floats to double, while a bool or a size_t travels as text.
    // The empty optional is left out altogether, so six parameters become five.
    EXPECT_THAT(events[0].parameters,
                ElementsAre(Parameter{"my_key", int64_t{3}}, Parameter{"price", 1.5}, Parameter{"ok", "True"},
                            Parameter{"name", "x"}, Parameter{"size", "4"}));
}

TEST_F(RemoteServicesTest, SecretsStayOutOfTheLog) {
    gateway->enable_logs = true;
    gateway->secretKeys = {"word"};
    std::string token;
    // Keeps the token's text so that the log can be searched for it below; the arrival itself may
    // be logged, the token may not.
    gateway->Listen(Use<PushMessages>().onToken, [&](const std::string& given) { token = given; });
    gateway->RequestCloudMessage();
    StartServices({{"word", "sesame"}, {"open", "plain"}});
    // Lists the fetched keys in the log, where "word" must not reveal its value because it is in
    // secretKeys.
    gateway->DisplayAllKeys();
    EXPECT_EQ(log.Count("token has arrived"), 1);
    EXPECT_EQ(log.Count(token), 0);
    EXPECT_EQ(log.Count("open: plain"), 1);
    EXPECT_EQ(log.Count("sesame"), 0);
}

TEST_F(RemoteServicesTest, OnceOnlyEventsAreSentOncePerInstallation) {
    // One whole run of the game: the events are logged before the start, so they wait for it, and
    // Quit ends the run. The returned ts is the first-open time, or -1 when that event was sent in
    // an earlier run.
    const auto run = [&] {
        int ts = 0;
        AnalyticsHelper::LogEventFirstOpenWithTime(ts);
        AnalyticsHelper::LogEventLoadGameplayStart();
        AnalyticsHelper::LogEventLoadGameplayStart();
        StartServices();
        runtime->Quit();
        return ts;
    };
    const double start = clock.UtcSeconds();
    EXPECT_EQ(run(), start);
    Restart();
    AddGateway();
    EXPECT_EQ(run(), -1);
    // The list covers both runs. The repeated call within the first run and the whole second run
    // add nothing to it.
    ASSERT_THAT(EventNames(), ElementsAre("first_open", "fn_load_gameplay_start"));
    EXPECT_THAT(events[0].parameters, ElementsAre(Parameter{"created_at", start}));
}

TEST_F(RemoteServicesTest, EarlyPlayEventsEndWithTheirWindow) {
    StartServices();
    AnalyticsHelper::LogFTUEEvent("before_first_open");
    const int now = static_cast<int>(clock.UtcSeconds());
    // Puts the first open exactly 18000 seconds, or five hours, back. An event at that age is
    // still sent, and one second later, at 18001, it is dropped; before a first open is known,
    // nothing is sent either.
    AnalyticsHelper::SetFirstOpenTimestamp(now - 18000);
    AnalyticsHelper::SetABTestGroup("B");
    AnalyticsHelper::LogFTUEEvent("last", {{"created_at", 5}});
    clock.Advance(1);
    AnalyticsHelper::LogFTUEEvent("late");
    EXPECT_EQ(AnalyticsHelper::TimeSinceFirstOpen(), 18001);
    ASSERT_THAT(EventNames(), ElementsAre("ftue_last"));
    // The caller's own parameters come first and keep their values; the time and the test group
    // are appended after them.
    EXPECT_THAT(events[0].parameters,
                ElementsAre(Parameter{"created_at", int64_t{5}}, Parameter{"timeStamp", int64_t{now}},
                            Parameter{"abtest_group", "B"}));
}

TEST_F(RemoteServicesTest, AdRevenueIsReportedUnlessItIsNegative) {
    std::vector<std::string> types;
    // The report reaches listeners directly, so this test needs no StartServices.
    gateway->Listen(AnalyticsHelper::OnAdSuccessEvent(), [&](const AnalyticsHelper::AdRevenueReport& report) {
        types.push_back(report.params.Find("ad_type")->ToText());
    });
    AnalyticsHelper::LogAdRevenue(-0.5, "GB", "network", "unit", "Negative");
    // An unknown revenue is still reported; only the negative one is held back. The last argument
    // gains the suffix "_Ad" in the report.
    AnalyticsHelper::LogAdRevenue(std::nullopt, "GB", "network", "unit", "Unknown");
    EXPECT_THAT(types, ElementsAre("Unknown_Ad"));
}

}  // namespace
