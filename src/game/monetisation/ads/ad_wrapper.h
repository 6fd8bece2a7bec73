#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "game/framework/singletons/mono_singleton.h"
#include "services/ads/ad_service.h"

namespace Quendal::GameFramework {

/// The one way to the ad service. It turns the service's events into callbacks, reloads ads, and ends an ad
/// whose close never arrives. Whether an ad is due is AdPolicy's matter.
///
/// A callback runs at most once, and a new request of its format replaces it. The empty placement is the
/// default one.
class AdWrapper : public MonoSingleton<AdWrapper> {
public:
    /// Takes one of the three message keys.
    using RewardFailure = std::function<void(const std::string&)>;

    static constexpr const char* VideoAdsNotAvailable = "UI_REWARD_NOT_AVAILABLE";
    static constexpr const char* VideoAdsSkipped = "UI_REWARD_AD_SKIP";
    static constexpr const char* NoInternetAvailable = "UI_NO_INTERNET";

    /// Answers whether the ad is shown. Only an ad that is not ready runs `failureCallback`.
    bool ShowInterstitialAd(bool turnOffAd, Action successCallback, Action failureCallback,
                            std::string_view placement);
    /// `successCallback` is the reward.
    void ShowRewardVideo(Action successCallback, RewardFailure failureCallback, std::string_view placement,
                         bool isAdOff);
    /// Under another full-screen ad it answers false and runs neither callback.
    bool ShowAppOpenAd(bool turnOffAd, Action successCallback, Action failureCallback,
                       std::string_view placement);

    bool IsInterstitialAdReady(std::string_view placement) const;
    bool IsRewardedVideoReady(std::string_view placement) const;
    bool IsAppOpenAdReady(std::string_view placement) const;

    /// The banner appears once the ad network has started, unless it is hidden before.
    void ShowBanner();
    void HideBanner();
    bool IsBannerShow() const { return _isBannerShow; }

    void AltNetwork_RewardVideoAdOpen();
    // The game has one ad network and one orientation, so these have nothing to do.
    void GetAltNetworkClient() {}
    void AllowAutoRotationToPortraitOnly() {}
    void AllowAutoRotationToAllOrientations() {}

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    /// False when a rewarded ad starts, true when the next has loaded.
    std::function<void(bool)> RewardedAdStateChanged;
    /// True from the request of a full-screen ad to its end.
    std::function<void(bool)> activeLoadingEvent;
    /// When set, it hears of a missing or skipped rewarded ad in place of the failure callback, and is handed
    /// the action that would run it.
    std::function<void(const std::string&, Action)> rewardVideoFailedEvent;
    Action FullscreenAdCloseEvent;
    Event<const AdNetworkConfiguration&> onInitializedCallbackEvent;

    bool ENABLE_BANNER_ADS = false;
    /// Turns on the delays below, which are in seconds.
    bool allowInterstitialDelay = false;
    int delayBeforeFirstInterstitial = 20;
    int delayBetweenInterstitial = 20;
    int delayBetweenRewardedVideoAndInterstitial = 15;
    /// The request that is shown although a delay has not passed, counted in a row.
    int maxSessionBetweenInterstitial = 3;

private:
    Task<> GetMediationClient();
    Task<> ShowBannerWhenReady();
    bool PassesInterstitialDelay();

    void BeginFullScreen(AdFormat format, std::string_view placement);
    /// Stops the watchdog and takes the loading view away.
    void EndFullScreen(AdFormat format, bool wasClosed);
    /// Ends an interstitial or an app-open ad, after which the caller always goes on.
    void Continue(AdFormat format, bool wasClosed);
    void FailReward(const std::string& message);
    void ReportRewardFailure(const std::string& message);

    Task<> StartCountDown(AdFormat format);
    void EndCountDownForInterstitial();
    void EndCountDownForRewardedVideo();
    void EndCountDownForAppOpen();

    void OnInterstitialCompleted();
    void OnRewardedCompleted();
    void OnRewardedSkipped();
    void OnAdEvent(const AdEvent& event);
    void OnDisplayFailed(AdFormat format);

    void Reload(AdFormat format);
    Task<> RetryLoadingAds(AdFormat format);

    struct FormatState {
        Action onSuccess;
        /// Load failures in a row.
        int retryAttempt = 0;
    };
    FormatState& StateOf(AdFormat format) { return _formats[static_cast<size_t>(format)]; }

    std::array<FormatState, static_cast<size_t>(AdFormat::Count)> _formats;
    RewardFailure _onRewardFailure;
    std::string _rewardedAdPlacement = "app_start";
    TaskHandle _countDownHandle;
    TaskHandle _bannerWait;
    double _startUpTime = 0;
    double _interstitialShownTime = 0;
    double _rewardVideoShownTime = 0;
    int _interstitialSessionCount = 0;
    bool _isBannerShow = false;
    bool _isFullScreenOnScreen = false;
};

}  // namespace Quendal::GameFramework
