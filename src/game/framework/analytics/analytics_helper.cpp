/*
 * Collects analytics events, adds the common parameters in LogEvent and passes them to the remote
 * services. The funnel and first-open events go through IsEventAlreadyTracked, which keeps a mark
 * in the preferences, while FTUE events are limited by the time since the first open. That time,
 * the limit and the A/B group are per-run state, so they have to be set before the events that
 * depend on them.
 */
#include "game/framework/analytics/analytics_helper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "game/framework/remote/remote_services_manager.h"

namespace Quendal::GameFramework {

namespace {

// A `firstOpenTimestamp` of 0 means not known yet. The default limit of 18000 seconds is 5 hours.
struct AnalyticsState {
    int firstOpenTimestamp = 0;
    int day0TimeLimit = 18000;
    std::string abTestGroup;
};

AnalyticsState& State() {
    return PerRun<AnalyticsState>();
}

/// The player can set the clock beyond what an int holds.
int WholeSeconds(double seconds) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // Floor rounds down below zero too: -0.5 becomes -1.
    return static_cast<int>(std::clamp<double>(std::floor(seconds), Limits::min(), Limits::max()));
}

void LogQualityEvent(std::string_view eventName) {
    AnalyticsHelper::LogEvent(eventName, {{"modelName", Use<Device>().Model()}});
}

}  // namespace

void AnalyticsHelper::LogEvent(std::string_view eventName, EventParams params) {
    // TryAdd keeps a time that the caller has given, whereas Set below replaces a group.
    params.TryAdd("created_at", GetTimestamp());
    if (!GetABTestGroup().empty()) params.Set("abtest_group", GetABTestGroup());
    RemoteServicesManager::Instance().LogEvent(eventName, params);
}

void AnalyticsHelper::LogFunnelEvent(std::string_view eventName, EventParams params) {
    const std::string name = fmt::format("fn_{}", eventName);
    // The mark is stored under the prefixed name and before sending, so an event that fails to go
    // out is not tried again.
    if (!IsEventAlreadyTracked(name)) LogEvent(name, std::move(params));
}

void AnalyticsHelper::LogFTUEEvent(std::string_view eventName, EventParams params) {
    const int now = WholeSeconds(GetTimestamp());
    // Widened to 64 bits so that the subtraction cannot overflow. With a first open at 1000, 19000
    // still sends and 19001 does not. While the first open is 0, the difference is the whole time
    // since 1970, so with the default limit nothing is sent.
    if (int64_t{now} - State().firstOpenTimestamp > State().day0TimeLimit) return;
    params.Set("timeStamp", now);
    LogEvent(fmt::format("ftue_{}", eventName), std::move(params));
}

bool AnalyticsHelper::IsEventAlreadyTracked(std::string_view eventName) {
    if (Preferences::HasKey(eventName)) return true;
    Preferences::SetInt(eventName, 1);
    return false;
}

void AnalyticsHelper::LogEventFirstOpenWithTime(int& ts) {
    constexpr std::string_view FIRST_OPEN = "first_open";
    // Set before the early return, so that the caller gets -1 on later starts. Those starts leave
    // the first-open time alone, and it has to come from SetFirstOpenTimestamp.
    ts = -1;
    if (IsEventAlreadyTracked(FIRST_OPEN)) return;
    ts = WholeSeconds(GetTimestamp());
    SetFirstOpenTimestamp(ts);
    LogEvent(FIRST_OPEN);
}

double AnalyticsHelper::GetTimestamp() {
    return Time::UtcSeconds();
}

int AnalyticsHelper::TimeSinceFirstOpen() {
    const int firstOpen = State().firstOpenTimestamp;
    // Without the test for 0, an unknown first open would give the seconds since 1970. A clock
    // that was set back gives a negative result.
    return firstOpen == 0 ? 0 : WholeSeconds(GetTimestamp() - firstOpen);
}

void AnalyticsHelper::SetFirstOpenTimestamp(int ts) {
    State().firstOpenTimestamp = ts;
}

void AnalyticsHelper::SetDay0TimeLimit(int timeLimit) {
    State().day0TimeLimit = timeLimit;
}

void AnalyticsHelper::SetABTestGroup(std::string group) {
    State().abTestGroup = std::move(group);
}

const std::string& AnalyticsHelper::GetABTestGroup() {
    return State().abTestGroup;
}

void AnalyticsHelper::LogEventLoadDependencyStart() {
    LogFunnelEvent("load_dependencies_start");
}

void AnalyticsHelper::LogEventLoadDependencyFinish() {
    LogFunnelEvent("load_dependencies_finish");
}

void AnalyticsHelper::LogEventLoadGameplayStart() {
    LogFunnelEvent("load_gameplay_start");
}

void AnalyticsHelper::LogEventLoadGameplayFinish() {
    LogFunnelEvent("load_gameplay_finish");
}

void AnalyticsHelper::LogAutoQuality(std::string_view qualityLevel) {
    LogQualityEvent(fmt::format("android_auto_quality_{}", qualityLevel));
}

void AnalyticsHelper::LogDownScaleQuality(std::string_view qualityLevel) {
    LogQualityEvent(fmt::format("android_downScale_{}", qualityLevel));
}

void AnalyticsHelper::LogDownScaleUnderLowest() {
    LogQualityEvent("android_downScale_under_lowest");
}

}  // namespace Quendal::GameFramework
