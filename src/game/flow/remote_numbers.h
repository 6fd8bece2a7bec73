#pragma once

#include <array>
#include <string_view>

/// A number that remote configuration sets at start-up, with the range in which it makes sense; the bounds
/// belong to it. A value outside the range, or one that is not a number of its kind, gives way to the
/// built-in one with a log line, so that no remote text can wrap it into another number.
struct RemoteNumber {
    std::string_view remoteKey;
    double builtIn;
    double lowest;
    double highest;
    /// Whether only whole numbers are taken.
    bool isWhole;
    /// What the game holds now.
    double (*value)();
    void (*set)(double value);
};

/// "ReviewLevel": the first level that may ask for a rating. "AOADelayTimer": the seconds in the background
/// before an app-open ad may show on the return. "AOAShowDay": a day that the ads keep. "ADSCooldown": the
/// seconds after an ad before the next interstitial or app-open ad.
const std::array<RemoteNumber, 4>& RemoteNumbers();

/// Sets each number from remote configuration.
void SetRemoteNumbers();
