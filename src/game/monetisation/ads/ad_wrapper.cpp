/*
 * Shows full-screen ads and the banner through the ad service and returns control to whoever
 * asked. A Show method keeps the success callback in the format's state, checks what could stand
 * in the way, and lets BeginFullScreen start a watchdog and the ad. The end comes from a service
 * event or from the watchdog, and passes through EndFullScreen, which cancels the watchdog and
 * ends the loading state. Callbacks are cleared before they run, so a second signal for the same
 * ad does not run them again. Ad events also keep ads loaded, with growing waits after failed
 * loads.
 */
#include "game/monetisation/ads/ad_wrapper.h"

#include <algorithm>
#include <utility>

#include "engine/core/activity.h"
#include "engine/core/waits.h"
#include "game/framework/analytics/ad_hooks.h"
#include "game/monetisation/ads/ad_reports.h"
#include "services/network/network_service.h"

namespace Quendal::GameFramework {

namespace {

/// Game time, which stands still under an ad that did appear.
constexpr float WATCHDOG_SECONDS = 3;
constexpr int MAX_RETRY_EXPONENT = 6;

AdService& Ads() {
    return Use<AdService>();
}

template <class Callback, class... Args>
void RunIfSet(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// Clears first, since the callback may ask for the next ad.
template <class Callback, class... Args>
void RunOnce(Callback& callback, Args&&... args) {
    RunIfSet(std::exchange(callback, nullptr), std::forward<Args>(args)...);
}

}  // namespace

void AdWrapper::Awake() {
    // The delay before the first interstitial is measured from here.
    _startUpTime = Time::RealSeconds();
}

void AdWrapper::OnEnable() {
    ListenWhileEnabled(Ads().onInterstitialCompleted, &AdWrapper::OnInterstitialCompleted);
    ListenWhileEnabled(Ads().onRewardedCompleted, &AdWrapper::OnRewardedCompleted);
    ListenWhileEnabled(Ads().onRewardedSkipped, &AdWrapper::OnRewardedSkipped);
}

void AdWrapper::Start() {
    Spawn(GetMediationClient());
}

Task<> AdWrapper::GetMediationClient() {
    co_await WaitUntil([] { return Ads().IsInitialized(); });
    // Without a client no ad events arrive, so neither reports nor reloads follow; the banner
    // below still starts its own wait.
    if (AdNetworkClient* client = Ads().NetworkClient()) {
        Listen(client->onAdEvent, &AdWrapper::OnAdEvent);
        Listen(client->onInitialized, [this](const AdNetworkConfiguration& configuration) {
            onInitializedCallbackEvent.Raise(configuration);
        });
    }
    if (ENABLE_BANNER_ADS) ShowBanner();
}

bool AdWrapper::ShowInterstitialAd(bool turnOffAd, Action successCallback, Action failureCallback,
                                   std::string_view placement) {
    // Stored before the checks, so a callback still held for an earlier interstitial is dropped
    // without running.
    Action& onSuccess = StateOf(AdFormat::Interstitial).onSuccess = std::move(successCallback);
    // An ad that is turned off or too early counts as success: the caller goes on at once, and
    // false tells it that none was shown.
    if (turnOffAd || !PassesInterstitialDelay()) {
        RunOnce(onSuccess);
        return false;
    }
    if (!IsInterstitialAdReady(placement)) {
        RunOnce(failureCallback);
        AnalyticsHelper::LogInterstitialNotReady();
        return false;
    }
    AnalyticsHelper::LogInterstitialReady();
    BeginFullScreen(AdFormat::Interstitial, placement);
    return true;
}

bool AdWrapper::PassesInterstitialDelay() {
    if (!allowInterstitialDelay) return true;
    // The latest of the three moments decides. With the start at 10 and its delay 30, an
    // interstitial at 100 and its delay 60, and a rewarded ad at 150 and its delay 30, the choice
    // is between 40, 160 and 180, so the wait lasts until 180.
    const double earliest = std::max({_startUpTime + delayBeforeFirstInterstitial,
                                      _interstitialShownTime + delayBetweenInterstitial,
                                      _rewardVideoShownTime + delayBetweenRewardedVideoAndInterstitial});
    // Only early requests are counted. With maxSessionBetweenInterstitial at 3, two of them are
    // refused and the third goes through, whatever the time.
    if (Time::RealSeconds() < earliest && ++_interstitialSessionCount < maxSessionBetweenInterstitial)
        return false;
    _interstitialSessionCount = 0;
    return true;
}

void AdWrapper::ShowRewardVideo(Action successCallback, RewardFailure failureCallback,
                                std::string_view placement, bool isAdOff) {
    Action& onSuccess = StateOf(AdFormat::Rewarded).onSuccess = std::move(successCallback);
    if (isAdOff) return RunOnce(onSuccess);
    _onRewardFailure = std::move(failureCallback);
    _rewardedAdPlacement = placement;
    // Asked before readiness, so an ad already loaded is not shown offline.
    if (!Use<NetworkService>().IsReachable()) return ReportRewardFailure(NoInternetAvailable);
    if (!IsRewardedVideoReady(placement)) {
        ReportRewardFailure(VideoAdsNotAvailable);
        return ReportRewardedReadiness(false, _rewardedAdPlacement);
    }
    ReportRewardedReadiness(true, _rewardedAdPlacement);
    // Showing uses the ad up; the state turns true again on the next Loaded event.
    RunIfSet(RewardedAdStateChanged, false);
    BeginFullScreen(AdFormat::Rewarded, placement);
}

bool AdWrapper::ShowAppOpenAd(bool turnOffAd, Action successCallback, Action failureCallback,
                              std::string_view placement) {
    // An interstitial or rewarded ad is still up: neither callback runs, and the return value
    // alone tells the caller.
    if (_isFullScreenOnScreen) return false;
    Action& onSuccess = StateOf(AdFormat::AppOpen).onSuccess = std::move(successCallback);
    if (turnOffAd || !IsAppOpenAdReady(placement)) {
        RunOnce(turnOffAd ? onSuccess : failureCallback);
        return false;
    }
    BeginFullScreen(AdFormat::AppOpen, placement);
    return true;
}

bool AdWrapper::IsInterstitialAdReady(std::string_view placement) const {
    return Ads().IsReady(AdFormat::Interstitial, placement);
}

bool AdWrapper::IsRewardedVideoReady(std::string_view placement) const {
    return Ads().IsReady(AdFormat::Rewarded, placement);
}

bool AdWrapper::IsAppOpenAdReady(std::string_view placement) const {
    return Ads().IsReady(AdFormat::AppOpen, placement);
}

void AdWrapper::ShowBanner() {
    if (!std::exchange(_isBannerShow, true)) _bannerWait = Spawn(ShowBannerWhenReady());
}

Task<> AdWrapper::ShowBannerWhenReady() {
    co_await WaitUntil([] { return Ads().NetworkClient() && Ads().NetworkClient()->IsClientInitialized(); });
    Ads().ShowBanner();
}

void AdWrapper::HideBanner() {
    if (!std::exchange(_isBannerShow, false)) return;
    // A banner still waiting for the network must not appear after it was hidden.
    _bannerWait.Cancel();
    Ads().HideBanner();
}

void AdWrapper::AltNetwork_RewardVideoAdOpen() {
    _rewardVideoShownTime = Time::RealSeconds();
}

void AdWrapper::BeginFullScreen(AdFormat format, std::string_view placement) {
    RunIfSet(activeLoadingEvent, true);
    _countDownHandle.Cancel();
    if (format != AdFormat::AppOpen) _isFullScreenOnScreen = true;
    // Started before Show, so an ad that ends or fails within that call finds the watchdog there
    // to cancel.
    _countDownHandle = Spawn(StartCountDown(format));
    Ads().Show(format, placement);
}

void AdWrapper::EndFullScreen(AdFormat format, bool wasClosed) {
    _countDownHandle.Cancel();
    if (format != AdFormat::AppOpen) _isFullScreenOnScreen = false;
    RunIfSet(activeLoadingEvent, false);
    if (wasClosed) RunIfSet(FullscreenAdCloseEvent);
}

void AdWrapper::Continue(AdFormat format, bool wasClosed) {
    // Must come first: the callback may begin the next ad, whose watchdog and loading state this
    // would otherwise end.
    EndFullScreen(format, wasClosed);
    RunOnce(StateOf(format).onSuccess);
}

void AdWrapper::FailReward(const std::string& message) {
    // A completion that arrives after the failure must not grant the reward.
    StateOf(AdFormat::Rewarded).onSuccess = nullptr;
    RunOnce(_onRewardFailure, message);
}

void AdWrapper::ReportRewardFailure(const std::string& message) {
    if (!rewardVideoFailedEvent) return FailReward(message);
    StateOf(AdFormat::Rewarded).onSuccess = nullptr;
    // The handler decides whether the caller's failure callback runs, by calling the action or
    // leaving it.
    rewardVideoFailedEvent(message, Weak(this, [this, message] { RunOnce(_onRewardFailure, message); }));
}

Task<> AdWrapper::StartCountDown(AdFormat format) {
    const Activity activity;
    for (float elapsed = 0; elapsed < WATCHDOG_SECONDS; elapsed += Time::Delta()) co_await EndOfFrame();
    if (format == AdFormat::Interstitial) EndCountDownForInterstitial();
    if (format == AdFormat::Rewarded) EndCountDownForRewardedVideo();
    if (format == AdFormat::AppOpen) EndCountDownForAppOpen();
}

void AdWrapper::EndCountDownForInterstitial() {
    AnalyticsHelper::LogInterstitialAdClosedByCountDown();
    Continue(AdFormat::Interstitial, true);
    Reload(AdFormat::Interstitial);
}

void AdWrapper::EndCountDownForRewardedVideo() {
    AnalyticsHelper::LogRewardedVideoAdClosedByCountDown();
    EndFullScreen(AdFormat::Rewarded, true);
    FailReward(VideoAdsSkipped);
}

void AdWrapper::EndCountDownForAppOpen() {
    AnalyticsHelper::LogAppOpenAdClosedByCountDown();
    Continue(AdFormat::AppOpen, true);
}

void AdWrapper::OnInterstitialCompleted() {
    // Set before the callback, which may ask for another interstitial and must then meet the new
    // delay.
    _interstitialShownTime = Time::RealSeconds();
    Continue(AdFormat::Interstitial, true);
}

void AdWrapper::OnRewardedCompleted() {
    _rewardVideoShownTime = Time::RealSeconds();
    _onRewardFailure = nullptr;
    Continue(AdFormat::Rewarded, true);
}

void AdWrapper::OnRewardedSkipped() {
    _rewardVideoShownTime = Time::RealSeconds();
    EndFullScreen(AdFormat::Rewarded, true);
    ReportRewardFailure(VideoAdsSkipped);
}

void AdWrapper::OnAdEvent(const AdEvent& event) {
    ReportAdEvent(event, _rewardedAdPlacement);
    if (event.format == AdFormat::Banner) return;
    switch (event.kind) {
        case AdEvent::Kind::Loaded:
            StateOf(event.format).retryAttempt = 0;
            if (event.format == AdFormat::Rewarded) RunIfSet(RewardedAdStateChanged, true);
            break;
        case AdEvent::Kind::LoadFailed: Spawn(RetryLoadingAds(event.format)); break;
        case AdEvent::Kind::DisplayFailed: OnDisplayFailed(event.format); break;
        case AdEvent::Kind::Hidden:
            // The service has no completion event for app-open ads.
            if (event.format == AdFormat::AppOpen) Continue(event.format, false);
            Reload(event.format);
            break;
        default: break;
    }
}

void AdWrapper::OnDisplayFailed(AdFormat format) {
    Reload(format);
    if (format != AdFormat::Rewarded) return Continue(format, false);
    EndFullScreen(format, false);
    FailReward(VideoAdsNotAvailable);
}

void AdWrapper::Reload(AdFormat format) {
    if (AdNetworkClient* client = Ads().NetworkClient()) client->Load(format);
}

Task<> AdWrapper::RetryLoadingAds(AdFormat format) {
    int& attempt = StateOf(format).retryAttempt;
    // The wait doubles with each failed load in a row: 2, 4, 8, 16, 32, then 64 seconds from the
    // sixth on. A Loaded event starts the row again.
    attempt = std::min(attempt + 1, MAX_RETRY_EXPONENT);
    const int seconds = 1 << attempt;
    // Offline, the same wait repeats without raising the attempt. With no internetCheck set, one
    // wait is enough.
    do {
        co_await DelaySeconds(seconds);
    } while (Ads().internetCheck && !Ads().internetCheck());
    Reload(format);
}

}  // namespace Quendal::GameFramework
