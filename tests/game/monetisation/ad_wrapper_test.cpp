/*
 * These tests drive one AdWrapper against the local ad service, whose ads are answered through the
 * test overlay and whose failures are set through the service switches. Each callback handed to
 * the wrapper adds a word to `heard`, so a single list shows which callbacks ran, how often and in
 * what order, while `isLoading` follows the wrapper's loading event. Ads can load only after
 * StartNetwork(), and a test that leaves it until later is checking what happens before then. Time
 * moves only through the waits and frames that a test asks for.
 */
#include "game/monetisation/ads/ad_wrapper.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "services/local/ads/local_ads.h"
#include "support/engine_test.h"

using Quendal::GameFramework::AdWrapper;
using testing::ElementsAre;
using testing::IsEmpty;
using Choice = TestOverlay::Choice;

namespace {

class AdWrapperTest : public EngineTest {
protected:
    AdWrapperTest() {
        ads.activeLoadingEvent = [this](bool show) { isLoading = show; };
    }

    // Kept out of the constructor so that a test can ask for an ad or a banner before the network
    // is up.
    void StartNetwork() {
        Use<AdService>().Initialize();
        Frames(10);
    }

    // The result tells whether an ad was shown, not whether play goes on: a request that the delay
    // gate refuses returns false and still notes "went on".
    bool ShowInterstitial() { return ads.ShowInterstitialAd(false, Note("went on"), Note("failed"), {}); }
    void ShowRewarded() {
        ads.ShowRewardVideo(
            Note("reward"), [this](const std::string& key) { heard.push_back(key); }, {}, false);
    }

    /// Lets the ad play for a while and answers its sheet.
    void Watch(int milliseconds, Choice choice) {
        Wait(milliseconds);
        TestOverlay::Current().Choose(choice);
        Frames(10);
    }

    // Keeps the pointer and not a copy of the text, so pass string literals.
    Action Note(const char* what) {
        return [this, what] { heard.emplace_back(what); };
    }

    AdWrapper& ads = Make<AdWrapper>();
    std::vector<std::string> heard;
    bool isLoading = false;
};

TEST_F(AdWrapperTest, ARewardedAdPaysOnceAndOnlyWhenWatchedToItsEnd) {
    StartNetwork();
    // Both early answers must end in the skip message and without a reward.
    for (const Choice early : {Choice::Cancel, Choice::Extra}) {
        ShowRewarded();
        Watch(4000, early);
    }
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("UI_REWARD_AD_SKIP", "UI_REWARD_AD_SKIP"));

    ShowRewarded();
    EXPECT_TRUE(isLoading);
    Watch(20'000, Choice::Confirm);
    // The extra five seconds would bring out a reward that is paid a second time.
    Wait(5000);
    EXPECT_THAT(heard, ElementsAre("reward"));
    EXPECT_FALSE(isLoading);
}

TEST_F(AdWrapperTest, EachWayOfMissingARewardedAdHasItsMessage) {
    // The three requests meet, in order, no loaded ad, no network, and an ad service that fails
    // once the ad has been asked for. The last shares its message with the first.
    ShowRewarded();
    StartNetwork();
    switches.SetMode(ServiceId::Network, ServiceMode::Fail);
    ShowRewarded();
    switches.SetMode(ServiceId::Network, ServiceMode::Ok);
    ShowRewarded();
    switches.SetMode(ServiceId::Ads, ServiceMode::Fail);
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("UI_REWARD_NOT_AVAILABLE", "UI_NO_INTERNET", "UI_REWARD_NOT_AVAILABLE"));
    EXPECT_FALSE(isLoading);
}

TEST_F(AdWrapperTest, TheWatchdogEndsAnAdThatNeverAppears) {
    StartNetwork();
    switches.SetMode(ServiceId::Ads, ServiceMode::Hang);
    ShowRewarded();
    // The limit lies between 2.9 and 3.1 seconds. Just before it the rewarded ad still holds the
    // wrapper, so the app-open ad is refused and neither of its callbacks runs.
    Wait(2900);
    EXPECT_FALSE(ads.ShowAppOpenAd(false, Note("app-open"), Note("app-open"), {}));
    EXPECT_THAT(heard, IsEmpty());
    Wait(200);
    EXPECT_TRUE(ShowInterstitial());
    Wait(3100);
    // With no second callback given, the "app-open" heard at the end can only come from the first
    // one: an ad that never appears still lets the game go on.
    EXPECT_TRUE(ads.ShowAppOpenAd(false, Note("app-open"), nullptr, {}));
    Wait(3100);
    EXPECT_THAT(heard, ElementsAre("UI_REWARD_AD_SKIP", "went on", "app-open"));
    EXPECT_FALSE(isLoading);
}

TEST_F(AdWrapperTest, TheDelayGateLetsEveryThirdEarlyRequestThrough) {
    StartNetwork();
    ads.allowInterstitialDelay = true;
    std::vector<bool> shown;
    for (int request = 0; request < 6; ++request) {
        shown.push_back(ShowInterstitial());
        Watch(100, Choice::Confirm);
    }
    EXPECT_THAT(shown, ElementsAre(false, false, true, false, false, true));
    EXPECT_EQ(heard, std::vector<std::string>(6, "went on"));
    // The sixth request was let through, so by counting alone the next would be refused. It is
    // shown because enough time has passed.
    Wait(20'000);
    EXPECT_TRUE(ShowInterstitial());
}

TEST_F(AdWrapperTest, FailedLoadsAreRetriedEverMoreSlowlyAndNotWithoutInternet) {
    std::vector<long> waits;
    double last = 0;
    const Subscription listener = PerRun<LocalAds>().onAdEvent.Subscribe([&](const AdEvent& event) {
        if (event.format == AdFormat::Rewarded && event.kind == AdEvent::Kind::Requested)
            waits.push_back(std::lround(Time::Now() - std::exchange(last, Time::Now())));
    });
    switches.SetMode(ServiceId::Network, ServiceMode::Fail);
    StartNetwork();
    // The eight requests fall at 0, 2, 6, 14, 30, 62, 126 and 190 seconds; the next, 64 seconds
    // after the last, lies beyond this wait.
    Wait(192'000);
    EXPECT_THAT(std::exchange(waits, {}), ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));

    bool online = false;
    Use<AdService>().internetCheck = [&] { return online; };
    // Longer than two of the 64-second delays, so a retry that ignored the internet check would be
    // recorded.
    Wait(130'000);
    EXPECT_THAT(waits, IsEmpty());
    online = true;
    switches.SetMode(ServiceId::Network, ServiceMode::Ok);
    Wait(64'000);
    EXPECT_TRUE(ads.IsRewardedVideoReady({}));
}

TEST_F(AdWrapperTest, ABannerHiddenWhileItWaitsForTheNetworkStaysHidden) {
    ads.ShowBanner();
    Frames();
    ads.HideBanner();
    StartNetwork();
    EXPECT_FALSE(PerRun<LocalAds>().IsBannerVisible());
    // Asking again does show the banner, so it was the hiding that kept it away before and not a
    // banner that could not load.
    ads.ShowBanner();
    Frames(5);
    EXPECT_TRUE(PerRun<LocalAds>().IsBannerVisible());
}

}  // namespace
