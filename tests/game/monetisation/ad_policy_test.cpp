/*
 * Plays the game through its interface to see when banners, interstitials, app-open ads and
 * rewarded ads appear. A test sets the remote values and the level first, because LaunchAt starts
 * the game with them, and then moves time on. Wait takes milliseconds and Skip takes seconds. The
 * helpers ask for an ad or leave and return, and SeesAd closes whatever appeared, so the next
 * question starts without an open ad.
 */
#include "game/monetisation/ads/ad_policy.h"

#include <fmt/format.h>

#include "game/flow/developer/developer_mode.h"
#include "game/flow/game_master.h"
#include "game/monetisation/ads/ad_wrapper.h"
#include "support/game_test.h"

using testing::Contains;
using testing::Not;

namespace {

class AdPolicyTest : public GameTest {
protected:
    static AdPolicy& Ads() { return GameMaster::Instance()->Ads(); }

    /// Closes the ad that is about to show, and answers whether there was one.
    bool SeesAd() {
        Settle();
        if (State().overlay != "ad") return false;
        Click("Confirm");
        return true;
    }

    bool InterstitialAfter(double seconds) {
        Skip(seconds);
        bool wentOn = false;
        Ads().ShowHighestRevInterstitial([&] { wentOn = true; }, "Win");
        // The game goes on whether or not an ad is due, and it does so before the ad is closed.
        EXPECT_TRUE(wentOn);
        return SeesAd();
    }

    bool AdAfterAbsence(double seconds) {
        Wait(3100);
        Pause();
        Skip(seconds);
        Resume();
        return SeesAd();
    }
};

TEST_F(AdPolicyTest, TheBannerShowsFromItsLevelAndCoversNoControl) {
    LaunchAt(2);
    EXPECT_FALSE(State().HasControl("Banner"));

    // Set before the launch, so that the banner and the controls are laid out around the notch
    // from the start.
    notch = true;
    LaunchAt(3);
    Wait(100);
    const auto controls = State().controls;
    const auto banner =
        std::find_if(controls.begin(), controls.end(), [](auto& c) { return c.name == "Banner"; });
    ASSERT_NE(banner, controls.end());
    for (const auto& control : controls)
        EXPECT_TRUE(&control == &*banner || control.rect.Intersection(banner->rect).IsEmpty())
            << control.name;
}

TEST_F(AdPolicyTest, RemoteThresholdsReplaceOnlyWhatTheyNameAndOnlyWhenReadable) {
    // The value of "AdData" is itself JSON inside a string, hence the escaped quotes. It names
    // only BannerLevel, so the app-open level keeps its default and isn't reached at 5.
    remote = R"({"AdData": "{\"BannerLevel\": 5}"})";
    LaunchAt(5);
    EXPECT_FALSE(Ads().CanShowBanner());
    EXPECT_FALSE(Ads().IsReachLevelShowAOA());

    // An array where a number belongs makes the whole inner document unreadable. BannerLevel falls
    // back to its default too, and the banner may show at level 5.
    remote = R"({"AdData": "{\"BannerLevel\": 5, \"DelayInterTimer\": []}"})";
    LaunchAt(5);
    EXPECT_TRUE(Ads().CanShowBanner());
}

TEST_F(AdPolicyTest, InterstitialsComeSoonerAsTheDaysFallShortOfTheirValue) {
    LaunchAt(10);
    EXPECT_FALSE(InterstitialAfter(200));

    // Two ads are shown on each day, which never make up for its target.
    for (const int wait : {120, 60, 30}) {
        SCOPED_TRACE(wait);
        profile = std::nullopt;
        GameMaster::Instance()->GetUserProfile().SetCurrentLevel(10);
        Restart();
        Settle();
        // Each day the first ad is held back for 120 seconds from the start, here 110 + 10. Only
        // the gap to the second one shrinks: on the middle day it is refused after 58 seconds and
        // shown after 60.
        EXPECT_FALSE(InterstitialAfter(110));
        EXPECT_TRUE(InterstitialAfter(10));
        EXPECT_FALSE(InterstitialAfter(wait - 2));
        EXPECT_TRUE(InterstitialAfter(2));
        Skip(86400);
    }
}

TEST_F(AdPolicyTest, InterstitialsStartLoadingOneLevelBeforeTheyAreDueAsThePlayerRises) {
    LaunchAt(2);
    const auto loaded = [] { return Use<AdService>().IsReady(AdFormat::Interstitial, ""); };
    EXPECT_FALSE(loaded());
    UserProfile& profile = GameMaster::Instance()->GetUserProfile();
    // The level rises within a running game, so loading has to follow the profile and not just the
    // launch.
    profile.SetCurrentLevel(8);
    Settle();
    EXPECT_FALSE(loaded());
    profile.SetCurrentLevel(9);
    Settle();
    EXPECT_TRUE(loaded());
}

TEST_F(AdPolicyTest, WithoutThePacingOnlyTheStartAndTheCooldownHoldInterstitialsBack) {
    // With the pacing off even level 2 gets interstitials. The hold of 120 seconds after the start
    // remains, and then the cooldown of 10: refused after 8 seconds, shown after 2 more.
    remote = R"({"EnableAdInteligent": "false", "ADSCooldown": "10"})";
    LaunchAt(2);
    EXPECT_FALSE(InterstitialAfter(0));
    EXPECT_TRUE(InterstitialAfter(120));
    Wait(8000);
    EXPECT_FALSE(InterstitialAfter(0));
    Wait(2000);
    EXPECT_TRUE(InterstitialAfter(0));
}

TEST_F(AdPolicyTest, APlainInterstitialThatIsNotDueGoesOnAtOnceAndLeavesThePendingAdAlone) {
    LaunchAt(11);
    bool closed = false;
    // Leaves an ad pending with its own close callback. The refused request below must run its own
    // continuation without touching that one.
    ASSERT_TRUE(Quendal::GameFramework::AdWrapper::Instance().ShowInterstitialAd(
        false, [&] { closed = true; }, nullptr, {}));
    bool wentOn = false;
    Ads().ShowInterstitial([&] { wentOn = true; });
    EXPECT_TRUE(wentOn);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(SeesAd());
    EXPECT_TRUE(closed);
}

TEST_F(AdPolicyTest, AnAppOpenAdNeedsItsLevelALongAbsenceAndAPauseOfThePlayersOwn) {
    LaunchAt(20);
    EXPECT_FALSE(AdAfterAbsence(200));

    LaunchAt(21);
    // A minute away is long enough, but too little time has passed since the launch. After another
    // 60 seconds the length of the absence decides: 29 is refused and 31 accepted.
    EXPECT_FALSE(AdAfterAbsence(60));
    Skip(60);
    EXPECT_FALSE(AdAfterAbsence(29));
    EXPECT_TRUE(AdAfterAbsence(31));
    // Refused again, because the last ad was too recent.
    EXPECT_FALSE(AdAfterAbsence(60));

    int adSeconds = 0;
    const Subscription listener = Ads().onAdTimeSpent.Subscribe([&](int seconds) { adSeconds += seconds; });
    // Marks the coming pause as the game's own doing, so no app-open ad follows. The time counts
    // as spent on an ad instead: 1 second before the pause and 200 away make 201.
    Ads().SetLegalPauseGame();
    Wait(1000);
    Pause();
    Skip(200);
    Resume();
    EXPECT_FALSE(SeesAd());
    EXPECT_EQ(adSeconds, 201);
}

TEST_F(AdPolicyTest, AnAppOpenDelayThatDoesNotFitKeepsTheBuiltInOne) {
    // 2147483648 is one more than a 32-bit int holds, and -1 is negative. Either way the built-in
    // delay stays, so after 120 seconds an absence of 31 brings an ad and one of 10 is too short.
    for (const char* seconds : {"2147483648", "-1"}) {
        SCOPED_TRACE(seconds);
        remote = fmt::format(R"({{"AOADelayTimer": "{}"}})", seconds);
        LaunchAt(21);
        Skip(120);
        EXPECT_FALSE(AdAfterAbsence(10));
        EXPECT_TRUE(AdAfterAbsence(31));
    }
}

TEST_F(AdPolicyTest, ARemoteThresholdOutsideItsRangeKeepsItsDefault) {
    // Here the document is readable and only single numbers are out of range, so each of those
    // keeps its default while AllInterstitialLevel is taken: at level 3 the app-open level counts
    // as reached. 1e40 is more than a float can hold.
    remote = R"({"AdData": "{\"BannerLevel\": 1e12, \"DelayInterTimer\": -1, \"AllInterstitialLevel\": 2}",
                 "AdTargetARPDAU": "{\"InterstitialLevel\": -5, \"TargetARPDAU\": 1e40}"})";
    LaunchAt(3);
    EXPECT_TRUE(Ads().CanShowBanner());
    EXPECT_TRUE(Ads().IsReachLevelShowAOA());
    EXPECT_EQ(log.Count("[AdData]BannerLevel is not a number from 0 to 1000000000, so it is 2"), 1);
    EXPECT_EQ(log.Count("[AdData]DelayInterTimer is not a number from 0 to 2592000, so it is 120"), 1);
    EXPECT_EQ(log.Count("[adTargetARPDAUStr]InterstitialLevel is not a number"), 1);
    EXPECT_EQ(log.Count("[adTargetARPDAUStr]TargetARPDAU is not a number"), 1);
}

TEST_F(AdPolicyTest, WithAdsRemovedOnlyRewardedAdsRemain) {
    LaunchAt(30);
    Ads().TurnOffAds();
    // 500 seconds is beyond the delays seen in the other tests, so only the removal of ads can
    // explain the refusals.
    EXPECT_FALSE(InterstitialAfter(500));
    EXPECT_FALSE(AdAfterAbsence(500));
    int rewards = 0;
    Ads().ShowRewardedVideo([&] { ++rewards; }, nullptr);
    EXPECT_TRUE(SeesAd());
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdPolicyTest, ASkippedAdEndsInANoticeAndDeveloperModeNeedsNoAd) {
    LaunchAt(5);
    int rewards = 0;
    Ads().ShowRewardedVideo([&] { ++rewards; }, nullptr);
    Settle();
    // Leaves the rewarded ad early: no reward, a notice to the player, and no loading view left
    // behind.
    Click("Cancel");
    EXPECT_THAT(State().labels, Contains("Ad Error!"));
    EXPECT_THAT(State().views, Not(Contains("Loading")));
    EXPECT_EQ(rewards, 0);

    GameMaster::Instance()->Developer().ActiveCheat();
    Ads().ShowRewardedVideo([&] { ++rewards; }, nullptr);
    // In developer mode the reward comes within the call itself, before any frame has run.
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(SeesAd());
    EXPECT_FALSE(State().HasControl("Banner"));
}

}  // namespace
