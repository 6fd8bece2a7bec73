/*
 * Turns the steps of an ad's life into analytics and attribution calls. ReportAdEvent sends
 * revenue straight on for each format and hands the other steps to the reporter for banners,
 * interstitials or rewarded ads. App-open ads have no such reporter, so beyond revenue only their
 * closing is passed on, as a completed ad. Rewarded reports also carry a count kept in the
 * preferences and the placement last asked for.
 */
#include "game/monetisation/ads/ad_reports.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/storage/preferences.h"
#include "game/analytics/attribution/attribution_helper.h"
#include "game/framework/analytics/ad_hooks.h"

namespace Quendal::GameFramework {

namespace {

using Kind = AdEvent::Kind;

constexpr const char* REWARDED_COUNT_KEY = "rw_accumulated_count";
// Indexed by the AdFormat value, so the order has to follow that enum, and a new format needs a
// name here.
constexpr std::array FORMAT_NAMES{"Banner", "Interstitial", "Rewarded", "AOA"};

int NextRewardedCount() {
    // Capped one below the largest int before 1 is added, so the sum cannot overflow.
    if (Preferences::HasKey(REWARDED_COUNT_KEY))
        return std::min(Preferences::GetInt(REWARDED_COUNT_KEY), std::numeric_limits<int>::max() - 1) + 1;
    Preferences::SetInt(REWARDED_COUNT_KEY, 1);
    return 1;
}

void ReportBanner(const AdEvent& ad) {
    switch (ad.kind) {
        case Kind::Requested: return AnalyticsHelper::LogBannerAdRequest(ad.adUnit);
        case Kind::Loaded: return AnalyticsHelper::LogBannerAdSuccess(ad.adUnit, ad.network);
        case Kind::LoadFailed: return AnalyticsHelper::LogBannerAdFail(ad.adUnit, ad.reason);
        case Kind::Displayed: return AnalyticsHelper::LogEventBannerAdDisplay(ad.adUnit, ad.network);
        case Kind::Clicked: return AnalyticsHelper::LogBannerAdClick(ad.adUnit, ad.network);
        case Kind::Hidden: return AnalyticsHelper::LogEventBannerAdCollapse(ad.adUnit, ad.network);
        // Kinds without a banner hook end here unreported; revenue never gets this far, as
        // ReportAdEvent returns first.
        default: return;
    }
}

void ReportInterstitial(const AdEvent& ad) {
    switch (ad.kind) {
        case Kind::Requested: return AnalyticsHelper::LogInterstitialRequest(ad.adUnit);
        case Kind::Loaded: return AnalyticsHelper::LogInterstitialSuccess(ad.adUnit, ad.network);
        case Kind::LoadFailed: return AnalyticsHelper::LogInterstitialFail(ad.adUnit, ad.network);
        case Kind::Displayed: return AnalyticsHelper::LogInterstitialStart(ad.adUnit, ad.network);
        case Kind::DisplayFailed: return AnalyticsHelper::LogInterstitialShowFail(ad.adUnit, ad.network);
        case Kind::Clicked: return AnalyticsHelper::LogInterstitialClick(ad.adUnit, ad.network);
        case Kind::Hidden: return AnalyticsHelper::LogInterstitialFinish(ad.adUnit, ad.network);
        default: return;
    }
}

void ReportRewarded(const AdEvent& ad, const std::string& placement) {
    namespace Hooks = AnalyticsHelper;
    const int count = NextRewardedCount();
    switch (ad.kind) {
        case Kind::Requested: return Hooks::LogEventRewardAdRequest(count, placement, ad.adUnit);
        case Kind::Loaded: return Hooks::LogEventRewardAdSucceed(count, placement, ad.adUnit, ad.network);
        case Kind::LoadFailed: return Hooks::LogEventRewardAdFail(count, placement, ad.adUnit, ad.reason);
        case Kind::Displayed: return Hooks::LogEventRewardAdStart(count, placement, ad.adUnit, ad.network);
        case Kind::DisplayFailed:
            return Hooks::LogEventRewardAdShowFail(count, placement, ad.adUnit, ad.network);
        case Kind::Clicked: return Hooks::LogEventRewardAdClick(count, placement, ad.adUnit, ad.network);
        // The reward, not the closing of the ad, is what counts as its finish.
        case Kind::RewardReceived:
            return Hooks::LogEventRewardAdFinish(count, placement, ad.adUnit, ad.network);
        case Kind::Hidden: return Hooks::LogEventRewardAdSkip(count, placement, ad.adUnit, ad.network);
        default: return;
    }
}

}  // namespace

void ReportAdEvent(const AdEvent& event, const std::string& rewardedPlacement) {
    // Returns early, so revenue never reaches the completion check below.
    if (event.kind == Kind::RevenuePaid) {
        return AnalyticsHelper::LogAdRevenue(event.revenue, event.countryCode, event.network, event.adUnit,
                                             FORMAT_NAMES[static_cast<size_t>(event.format)]);
    }
    if (event.format == AdFormat::Banner) ReportBanner(event);
    if (event.format == AdFormat::Interstitial) ReportInterstitial(event);
    if (event.format == AdFormat::Rewarded) ReportRewarded(event, rewardedPlacement);

    const bool isRewarded = event.format == AdFormat::Rewarded;
    // A rewarded ad is completed by its reward, the others by being closed, and banners never. A
    // closed interstitial makes one attribution call, a received reward makes two, and a rewarded
    // ad closed without its reward makes none.
    if (event.format != AdFormat::Banner &&
        event.kind == (isRewarded ? Kind::RewardReceived : Kind::Hidden)) {
        AttributionHelper::Instance().TrackAdCompleted();
        if (isRewarded) AttributionHelper::Instance().TrackRWCompleted();
    }
}

// An offline request is reported neither way, because ShowRewardVideo returns before it looks for
// an ad.
void ReportRewardedReadiness(bool isReady, const std::string& placement) {
    const int count = Preferences::GetInt(REWARDED_COUNT_KEY);
    if (isReady) return AnalyticsHelper::LogEventRewardAdReady(count, placement);
    AnalyticsHelper::LogEventRewardAdNotReady(count, placement);
}

}  // namespace Quendal::GameFramework
