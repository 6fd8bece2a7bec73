/*
 * Judges whether each kind of ad may show now and passes the request to AdWrapper. Two waits hold
 * ads back: a cooldown counted down by the one-second ticker, and the time since the last app-open
 * attempt. SetLegalPauseGame adds a time mark by which OnResume tells a pause the game caused from
 * the player leaving. LoadingAdData has to run early, since the level and wait checks made here
 * are false without its record.
 */
#include "game/monetisation/ads/ad_policy.h"

#include <cmath>
#include <utility>

#include "engine/core/activity.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/scene/scene_object.h"
#include "game/analytics/attribution/attribution_helper.h"
#include "game/analytics/events/analytics.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game_master.h"
#include "game/framework/clock/timer_handler.h"
#include "game/monetisation/ads/ad_inteligent_helper.h"
#include "game/monetisation/ads/ad_wrapper.h"

using Quendal::GameFramework::AdWrapper;
using RozovezEver::AdInteligentHelper;

namespace {

/// Lets the game show itself again before an app-open ad covers it, in milliseconds.
constexpr int APP_OPEN_DELAY = 500;

int CurrentLevel() {
    return GameMaster::Instance()->CurrentLevel();
}

bool IsCheatActive() {
    return GameMaster::Instance()->Developer().IsCheatActive();
}

}  // namespace

void AdPolicy::Start() {
    Listen(RozovezEver::TimerHandler::onOneSecondTicker(), &AdPolicy::ADSCountdown);
}

void AdPolicy::LoadingAdData() {
    _adData = Quendal::GameFramework::AdData::LoadRemote();
}

void AdPolicy::RegisterAdsEvents() {
    AdWrapper& wrapper = AdWrapper::Instance();
    wrapper.activeLoadingEvent = Weak(GameMaster::Instance(), &GameMaster::ActiveLoading);
    wrapper.rewardVideoFailedEvent = Weak(this, &AdPolicy::RewardedFailedEvents);
}

void AdPolicy::TurnOffAds() {
    // Set first, so listeners of the event that ask CanShowBanner already get false.
    _isAdTurnOff = true;
    HideBanner();
    onAdsTurnedOff.Raise();
}

void AdPolicy::ShowBanner() {
    if (!IsCheatActive() && CanShowBanner()) AdWrapper::Instance().ShowBanner();
    if (bannerADS) bannerADS->SetActive(CanShowBanner());
}

void AdPolicy::HideBanner() {
    AdWrapper::Instance().HideBanner();
    if (bannerADS) bannerADS->SetActive(false);
}

bool AdPolicy::CanShowBanner() const {
    return _adData && !_isAdTurnOff && CurrentLevel() >= _adData->BannerLevel;
}

void AdPolicy::ShowHighestRevInterstitial(const Action& callback, const std::string& location) {
    if (CanShowHighRevInterstitial()) {
        Log::Error("ShowInterestial");
        SetLegalPauseGame();
        RozovezEver::Analytics::LogWatchInterstitial(location);
        Quendal::AttributionHelper::Instance().TrackAdWatch();
        const Action done = Weak(this, &AdPolicy::OnIntersAdsShowDone);
        // One callback serves success and failure, so an attempt that brings no ad also restarts
        // the waits. Only a true result adds to the value and the count.
        if (AdWrapper::Instance().ShowInterstitialAd(false, done, done, {})) {
            AdInteligentHelper::Instance().TrackingInterstitialLTV(
                RozovezEver::InterstitialPlacement::Default);
            ++countInterstitial;
        }
    }
    if (callback) callback();
}

bool AdPolicy::CanShowHighRevInterstitial() const {
    if (_isAdTurnOff || IsCheatActive() || !HasInterstitial() || !CanShowADS()) return false;
    const AdInteligentHelper& pacing = AdInteligentHelper::Instance();
    // Without the pacing helper the app-open wait decides, and it fails until the record is
    // loaded.
    return pacing.IsInitialized() ? pacing.ShouldShowInterstitial(CurrentLevel()) : IsReachFrequencyAOA();
}

bool AdPolicy::HasInterstitial() const {
    for (const char* placement : {"VeryHigh_ECPM", "High_2_ECPM", ""}) {
        if (AdWrapper::Instance().IsInterstitialAdReady(placement)) return true;
    }
    Log::Error("Inters not ready!!!");
    return false;
}

void AdPolicy::OnIntersAdsShowDone() {
    AdInteligentHelper::Instance().SaveLastCheckTime();
    ResetADSCooldown();
}

void AdPolicy::ShowInterstitial(const Action& callback) {
    // Asked of the wrapper, no ad would take the place of a pending one's callback.
    if (IsCheatActive() || !CanShowInterstitial()) {
        if (callback) callback();
        return;
    }
    AdWrapper::Instance().ShowInterstitialAd(false, callback, callback, {});
}

void AdPolicy::ShowRewardedVideo(Action rewardCallback,
                                 std::function<void(const std::string&)> failedCallback) {
    SetLegalPauseGame();
    const auto succeed = [this, reward = std::move(rewardCallback)] {
        if (reward) reward();
        ResetADSCooldown();
    };
    // With the developer's skip on, the wrapper runs the success callback at once and shows no ad.
    AdWrapper::Instance().ShowRewardVideo(Weak(this, succeed), std::move(failedCallback), {},
                                          GameMaster::Instance()->Developer().SkipsRewardedAds());
    Log::Error("ShowRewardADS");
}

// The unused action would run the caller's failure callback; the popup takes its place.
void AdPolicy::RewardedFailedEvents(const std::string& /*error*/, const Action& /*action*/) {
    GameMaster::Instance()->ShowInfoPopup(
        "Ad Error!",
        "Failed to load rewarded ad. Please check your Internet connection and try again later.");
}

void AdPolicy::SetLegalPauseGame() {
    _lastLegalPauseTime = Time::RealSeconds();
}

double AdPolicy::GetLastInterDuration() const {
    return Time::RealSeconds() - _lastLegalPauseTime;
}

void AdPolicy::OnResume(double pauseTime) {
    // A pause at 101.5 after a mark at 100 began 1.5 seconds later, so the game caused it; a
    // return at 130.6 then reports 31 seconds, counted from the mark. A longer gap means the
    // player left, and an app-open ad needs both the cooldown over and enough time away.
    if (pauseTime - _lastLegalPauseTime <= LegalPauseThreshold) {
        onAdTimeSpent.Raise(static_cast<int>(std::nearbyint(GetLastInterDuration())));
    } else if (CanShowADS() && Time::RealSeconds() - pauseTime >= _aoaDelayTimer) {
        CheckShowAOA();
    }
}

void AdPolicy::CheckShowAOA() {
    if (!_showingAOA && CanShowAOA()) Spawn(ShowAOA());
}

Task<> AdPolicy::ShowAOA() {
    const Activity activity;
    // Covers the delay only, so that a second return in that time does not start another ad.
    _showingAOA = true;
    co_await Delay(APP_OPEN_DELAY);
    _showingAOA = false;
    // The player may have come back from paying for this very thing.
    if (_isAdTurnOff) co_return;

    Quendal::AttributionHelper::Instance().TrackAdWatch();
    SetLegalPauseGame();
    AdWrapper& wrapper = AdWrapper::Instance();
    const Action done = Weak(this, &AdPolicy::OnShowAOADone);
    // An interstitial stands in when no app-open ad is ready. OnShowAOADone also runs when neither
    // is, so a failed attempt restarts the wait too.
    if (wrapper.IsAppOpenAdReady({})) {
        wrapper.ShowAppOpenAd(false, done, done, {});
    } else {
        wrapper.ShowInterstitialAd(false, done, done, {});
    }
}

bool AdPolicy::CanShowAOA() const {
    return !_isAdTurnOff && IsReachLevelShowAOA() && IsReachFrequencyAOA();
}

bool AdPolicy::IsReachLevelShowAOA() const {
    return _adData && CurrentLevel() >= _adData->AllInterstitialLevel;
}

bool AdPolicy::IsReachFrequencyAOA() const {
    // Before the first attempt the last time is 0, so the start delay is held against the clock
    // itself: at the default 120 it passes once the clock reads 120.
    return _adData && Time::RealSeconds() - _lastCheckTime >=
                          (_isFirstInter ? _adData->StartDelayInterTimer : _adData->DelayInterTimer);
}

void AdPolicy::OnShowAOADone() {
    _isFirstInter = false;
    ResetADSCooldown();
    _lastCheckTime = Time::RealSeconds();
}

void AdPolicy::ADSCountdown() {
    // A fractional cooldown ends below zero, which CanShowADS accepts: 1.5 goes to 0.5, then to
    // -0.5.
    if (_timeUntilNextADS > 0) --_timeUntilNextADS;
}
