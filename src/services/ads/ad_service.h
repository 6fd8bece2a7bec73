#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, Count };

/// A step in the life of one ad.
struct AdEvent {
    enum class Kind {
        Requested,
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        RevenuePaid,
        RewardReceived,
        Hidden
    };

    AdFormat format = AdFormat::Banner;
    Kind kind = Kind::Requested;
    std::string adUnit;
    std::string network;
    /// Why a load or a display failed.
    std::string reason;
    std::string countryCode;
    std::optional<double> revenue;
};

/// What the ad network knows of the player once it has started.
struct AdNetworkConfiguration {
    std::string countryCode;
};

/// The ad network behind the service: it fetches ads and reports on each.
class AdNetworkClient {
public:
    virtual ~AdNetworkClient() = default;

    virtual bool IsClientInitialized() const = 0;
    /// Fetches a full-screen ad, unless one is ready or on its way.
    virtual void Load(AdFormat format) = 0;

    Event<const AdNetworkConfiguration&> onInitialized;
    Event<const AdEvent&> onAdEvent;
};

/// Advertisements. The empty placement is the default one. No event is raised inside the call that causes it.
class AdService {
public:
    virtual ~AdService() = default;

    /// Starts the network, which then loads the first ad of each format by itself.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    /// Null until the service is initialised.
    virtual AdNetworkClient* NetworkClient() = 0;

    /// Whether the ads earn nothing, being ones for tests. Only then does developer mode grant a rewarded
    /// ad's reward without showing it. A network whose ads are paid for answers false, which is the default.
    virtual bool IsForTesting() const { return false; }

    virtual bool IsReady(AdFormat format, std::string_view placement) const = 0;
    /// Shows a full-screen ad, under which the game is paused.
    virtual void Show(AdFormat format, std::string_view placement) = 0;
    /// The banner lies along the bottom of the safe area.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// Whether the service may load interstitials without being asked. It may at first.
    virtual void AllowAutoLoadInterstitials(bool allow) = 0;

    Event<> onInterstitialCompleted;
    /// The rewarded ad was watched to its end.
    Event<> onRewardedCompleted;
    Event<> onRewardedSkipped;
    /// Whether another try at loading is worthwhile. May be empty.
    std::function<bool()> internetCheck;
};
