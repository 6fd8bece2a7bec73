#pragma once

/// Longer than any wait for an ad that makes sense; remote waits, in seconds, are from 0 to this.
inline constexpr int LONGEST_AD_WAIT_SECONDS = 30 * 86400;
/// The latest day, counted from the first open, that the ads' remote rules may name.
inline constexpr int LATEST_AD_DAY = 36500;

// In the remote records a number outside its range keeps its default, with a log line: levels are from 0 to
// the highest level counter, waits from 0 to LONGEST_AD_WAIT_SECONDS, days from 0 to LATEST_AD_DAY, and
// values and their multiples from 0 to 1,000,000.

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
