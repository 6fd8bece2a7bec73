#pragma once

namespace Quendal::GameFramework {

/// From which level and how often ads may show. Timers are in seconds.
struct AdData {
    int BannerLevel = 2;
    int InterstitialHighRevLevel = 10;
    /// The first level with app-open ads.
    int AllInterstitialLevel = 20;
    /// The wait before the first app-open ad of a run, and before each later one.
    int StartDelayInterTimer = 120;
    int DelayInterTimer = 120;

    /// The remote record; what it lacks, or all when it cannot be read, has its default.
    static AdData LoadRemote();
};

}  // namespace Quendal::GameFramework

namespace RozovezEver {

/// What one shown ad is worth: RW for rewarded ads, FS for interstitials.
struct AdConversionRate {
    float RW_Low = 1;
    float RW_High = 2.53f;
    float RW_VeryHigh = 4.12f;
    float RW_ExtremelyHigh = 8.75f;
    float RW_SuperHigh = 10.53f;
    float FS_High = 2.83f;
    float FS_VeryHigh = 4.12f;
    float FS_High_2 = 2.83f;

    static AdConversionRate LoadRemote();
};

/// The ad value expected of a day's play, and the waits, in seconds, that steer towards it.
struct AdTargetARPDAU {
    float TargetARPDAU = 15.03f;
    /// The shortfalls, in days of target, above which the second and the third wait apply.
    float ARPDAUMultiplyLevel2 = 2;
    float ARPDAUMultiplyLevel3 = 3;
    int StartDelayInterTimer = 120;
    int DelayInterTimerLevel1 = 120;
    int DelayInterTimerLevel2 = 60;
    int DelayInterTimerLevel3 = 30;
    /// From this day since the first open, OverrideDelayTimer applies whatever the shortfall.
    int OverideLoginDay = 2;
    int OverrideDelayTimer = 30;
    int InterstitialLevel = 10;

    static AdTargetARPDAU LoadRemote();
};

}  // namespace RozovezEver
