#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/monetisation/ads/ad_records.h"

/// Decides when an ad is due. Every ad of the game is asked for here, through `GameMaster::Ads()`.
class AdPolicy : public Component {
public:
    /// A pause that begins within this many seconds of an ad or a purchase request was caused by it.
    static constexpr double LegalPauseThreshold = 3.0;

    /// Until this has run, no banner and no app-open ad shows.
    void LoadingAdData();
    void RegisterAdsEvents();

    /// Whether a purchase has removed ads. It is not stored: the store says so again at every start.
    bool IsAdTurnOff() const { return _isAdTurnOff; }
    void TurnOffAds();

    /// Shows the banner if it is due.
    void ShowBanner();
    void HideBanner();
    bool CanShowBanner() const;

    /// Shows an interstitial if one is due, and runs `callback` at once either way.
    void ShowHighestRevInterstitial(const Action& callback, const std::string& location);
    bool CanShowHighRevInterstitial() const;
    bool HasInterstitial() const;
    void OnIntersAdsShowDone();
    /// An interstitial that only the level holds back; `callback` runs when it is over, or at once when none
    /// is due.
    void ShowInterstitial(const Action& callback);
    bool CanShowInterstitial() const { return IsReachLevelShowAOA(); }

    /// Runs `rewardCallback` when the ad has been watched to its end. Both callbacks are kept: wrap them in
    /// Weak. A missing or skipped ad ends in a popup, and then neither runs.
    void ShowRewardedVideo(Action rewardCallback, std::function<void(const std::string&)> failedCallback);
    void RewardedFailedEvents(const std::string& error, const Action& action);

    /// Announces a pause that the game itself is about to cause, so that no app-open ad follows it.
    void SetLegalPauseGame();
    double GetLastInterDuration() const;
    /// The return from a pause that began at `pauseTime`, in real seconds.
    void OnResume(double pauseTime);

    void CheckShowAOA();
    bool CanShowAOA() const;
    bool IsReachLevelShowAOA() const;
    bool IsReachFrequencyAOA() const;
    void OnShowAOADone();
    /// The seconds in the background after which an app-open ad may show.
    int AOADelayTimer() const { return _aoaDelayTimer; }
    void SetAOADelayTimer(int seconds) { _aoaDelayTimer = seconds; }
    int AOADay() const { return _aoaDay; }
    void SetAOAShowDay(int day) { _aoaDay = day; }

    /// The seconds after any full-screen ad in which no unasked one follows.
    float ADSCooldown() const { return _adsCooldown; }
    void SetADSCooldown(float seconds) { _adsCooldown = seconds; }
    void ResetADSCooldown() { _timeUntilNextADS = _adsCooldown; }
    void ADSCountdown();
    bool CanShowADS() const { return _timeUntilNextADS <= 0; }

    void Start() override;

    Event<> onAdsTurnedOff;
    /// With the seconds that an ad or the store has kept the player from the game.
    Event<int> onAdTimeSpent;
    /// Interstitials shown since the start, or since the offers last reset it.
    int countInterstitial = 0;
    /// Keeps the banner's space free while it is active.
    Handle<SceneObject> bannerADS;

private:
    Task<> ShowAOA();

    std::optional<Quendal::GameFramework::AdData> _adData;
    double _lastLegalPauseTime = 0;
    /// When the last app-open attempt ended.
    double _lastCheckTime = 0;
    float _adsCooldown = 0;
    float _timeUntilNextADS = 0;
    int _aoaDelayTimer = 30;
    int _aoaDay = 0;
    bool _isAdTurnOff = false;
    bool _isFirstInter = true;
    bool _showingAOA = false;
};
