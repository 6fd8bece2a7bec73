#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "game/framework/remote/event_params.h"

/// What the ad facade reports of each advertisement.
namespace Quendal::GameFramework::AnalyticsHelper {

using Text = std::string_view;

/// Good for the length of the call that it is passed to.
struct AdRevenueReport {
    std::optional<double> revenue;
    Text adUnit;
    Text placement;
    Text network;
    Text revenueEventName;
    Text impressionEventName;
    EventParams params;
};

Event<const AdRevenueReport&>& OnAdSuccessEvent();
/// With the ad unit, the network and the kind of advertisement.
Event<Text, Text, Text>& OnAdClick();

/// Raises OnAdSuccessEvent, unless the revenue is negative.
void LogAdRevenue(std::optional<double> revenue, Text countryCode, Text networkName, Text adUnitIdentifier,
                  Text placement);

// These raise OnAdClick.
void LogEventRewardAdClick(int count, Text placement, Text adUnit, Text network);
void LogInterstitialClick(Text adUnit, Text network);
void LogBannerAdClick(Text adUnit, Text network);

// Events for an advertisement that never reported its end, so that its watchdog closed it.
void LogInterstitialAdClosedByCountDown();
void LogRewardedVideoAdClosedByCountDown();
void LogAppOpenAdClosedByCountDown();

// The remaining steps of an advertisement's life, for which this game sends nothing.
inline void LogEventRewardAdStart(int /*count*/, Text /*placement*/, Text /*adUnit*/, Text /*network*/) {}
inline void LogEventRewardAdFinish(int /*count*/, Text /*placement*/, Text /*adUnit*/, Text /*network*/) {}
inline void LogEventRewardAdSkip(int /*count*/, Text /*placement*/, Text /*adUnit*/, Text /*network*/) {}
inline void LogEventRewardAdRequest(int /*count*/, Text /*placement*/, Text /*adUnit*/) {}
inline void LogEventRewardAdSucceed(int /*count*/, Text /*placement*/, Text /*adUnit*/, Text /*network*/) {}
inline void LogEventRewardAdFail(int /*count*/, Text /*placement*/, Text /*adUnit*/, Text /*reason*/) {}
inline void LogEventRewardAdReady(int /*count*/, Text /*placement*/) {}
inline void LogEventRewardAdNotReady(int /*count*/, Text /*placement*/) {}
inline void LogEventRewardAdShowFail(int /*count*/, Text /*placement*/, Text /*adUnit*/, Text /*network*/) {}
inline void LogInterstitialStart(Text /*adUnit*/, Text /*network*/) {}
inline void LogInterstitialFinish(Text /*adUnit*/, Text /*network*/) {}
inline void LogInterstitialRequest(Text /*adUnit*/) {}
inline void LogInterstitialSuccess(Text /*adUnit*/, Text /*network*/) {}
inline void LogInterstitialFail(Text /*adUnit*/, Text /*network*/) {}
inline void LogInterstitialReady() {}
inline void LogInterstitialNotReady() {}
inline void LogInterstitialShowFail(Text /*adUnit*/, Text /*network*/) {}
inline void LogBannerAdRequest(Text /*adUnit*/) {}
inline void LogBannerAdSuccess(Text /*adUnit*/, Text /*network*/) {}
inline void LogBannerAdFail(Text /*adUnit*/, Text /*reason*/) {}
inline void LogEventBannerAdCollapse(Text /*adUnit*/, Text /*network*/) {}
inline void LogEventBannerAdDisplay(Text /*adUnit*/, Text /*network*/) {}

}  // namespace Quendal::GameFramework::AnalyticsHelper
