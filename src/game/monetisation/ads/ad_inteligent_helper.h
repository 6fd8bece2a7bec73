#pragma once

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "game/monetisation/ads/ad_placements.h"
#include "game/monetisation/ads/ad_records.h"

namespace RozovezEver {

/// Paces interstitials by value: the further the ads shown fall short of what the days played were expected
/// to bring, the shorter the wait between them.
class AdInteligentHelper {
public:
    enum class TargetARPDAULevel { LEVEL1 = 0, LEVEL2 = 1, LEVEL3 = 2 };

    /// The stored record.
    struct Data {
        /// Days from the first open to the last day played.
        int currentDay = 0;
        int totalDayUserLogin = 1;
        float estimatedLTV = 0;
        float realLTV = 0;
    };

    static AdInteligentHelper& Instance() { return PerRun<AdInteligentHelper>(); }

    /// Does nothing when the remote switch is off. Every question is then answered with false. Otherwise the
    /// service's loading of interstitials follows the player's level from here on.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    bool ShouldShowInterstitial(int level) const;
    /// Starts the wait for the next interstitial.
    void SaveLastCheckTime();
    void TrackingInterstitialLTV(InterstitialPlacement placement);
    void TrackingRewardedLTV(RVPlacement placement);

    bool ReachAdLevel(int level) const { return _isInitialized && level >= _target.InterstitialLevel; }
    bool IsSameLevelInters(int level) const { return _isInitialized && level == _target.InterstitialLevel; }

private:
    void CheckAllowLoadInterstitialAds(int level) const;
    void CheckNextDay();
    void AddValue(float value);
    void CalculateTargetARPDAULevel();
    bool IsReachFrequencyInter() const;
    int GetDelayInterTime(TargetARPDAULevel level, int loginDay) const;

    Data _data;
    AdConversionRate _rates;
    AdTargetARPDAU _target;
    TargetARPDAULevel _targetARPDAULevel = TargetARPDAULevel::LEVEL1;
    double _lastCheckTime = 0;
    bool _isFirstInter = true;
    bool _isInitialized = false;
    Subscription _levelChanged;
};

}  // namespace RozovezEver
