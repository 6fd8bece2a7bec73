/*
 * Turns ad callbacks into two events that other code can subscribe to, one for revenue and one for
 * clicks, and sends the countdown closures straight to LogEvent. Both events live in one per-run
 * struct, so the functions that raise them and the subscribers reach the same objects.
 */
#include "game/framework/analytics/ad_hooks.h"

#include <fmt/core.h>

#include "engine/core/runtime.h"
#include "game/framework/analytics/analytics_helper.h"

namespace Quendal::GameFramework::AnalyticsHelper {

namespace {

struct AdEvents {
    Event<const AdRevenueReport&> success;
    Event<Text, Text, Text> click;
};

}  // namespace

Event<const AdRevenueReport&>& OnAdSuccessEvent() {
    return PerRun<AdEvents>().success;
}

Event<Text, Text, Text>& OnAdClick() {
    return PerRun<AdEvents>().click;
}

void LogAdRevenue(std::optional<double> revenue, Text countryCode, Text networkName, Text adUnitIdentifier,
                  Text placement) {
    // Only a known negative amount is dropped: -1 ends here, while 0 and an absent revenue are
    // still reported.
    if (revenue && *revenue < 0) return;
    const EventParams params{{"value", revenue},
                             {"currency", "USD"},
                             {"country", countryCode},
                             {"network", networkName},
                             {"unitid", adUnitIdentifier},
                             {"placement", placement},
                             {"ad_type", fmt::format("{}_Ad", placement)}};
    // The report holds views of the caller's strings, so a subscriber that needs them after the
    // call must copy them.
    OnAdSuccessEvent().Raise(
        {revenue, adUnitIdentifier, placement, networkName, "android_ad_revenue", "ad_impression", params});
}

// Subscribers get the kind as the third argument, since all three kinds of click share one event.
void LogEventRewardAdClick(int /*count*/, Text /*placement*/, Text adUnit, Text network) {
    OnAdClick().Raise(adUnit, network, "rewarded");
}

void LogInterstitialClick(Text adUnit, Text network) {
    OnAdClick().Raise(adUnit, network, "interstitial");
}

void LogBannerAdClick(Text adUnit, Text network) {
    OnAdClick().Raise(adUnit, network, "banner");
}

void LogInterstitialAdClosedByCountDown() {
    LogEvent("is_ad_closed_by_countdown");
}

void LogRewardedVideoAdClosedByCountDown() {
    LogEvent("rw_ad_closed_by_countdown");
}

void LogAppOpenAdClosedByCountDown() {
    LogEvent("is_app_open_ad_closed_by_countdown");
}

}  // namespace Quendal::GameFramework::AnalyticsHelper
