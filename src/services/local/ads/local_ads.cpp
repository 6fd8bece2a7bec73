/*
 * Acts as an ad network with made-up ads, keeping for each format a slot that is Empty, Loading or
 * Ready. Initialize spawns StartNetwork, which opens the client and starts the first loads. Fetch
 * fills a slot, Show empties it through Display, and Close reports the outcome once the sheet is
 * answered. The banner runs in a task of its own between ShowBanner and HideBanner. The service
 * switch is read afresh along the way, so turning it affects ads that are already loading or
 * loaded.
 */
#include "services/local/ads/local_ads.h"

#include <utility>

#include "engine/core/activity.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/waits.h"
#include "services/local/service_switches.h"
#include "services/network/network_service.h"

namespace {

using Kind = AdEvent::Kind;
using Choice = TestOverlay::Choice;

constexpr const char* NETWORK_NAME = "Local";
/// The code for an unknown region.
constexpr const char* COUNTRY_CODE = "ZZ";
constexpr double BANNER_RETRY_SECONDS = 10;

struct AdUnit {
    const char* id;
    /// In dollars.
    double revenue;
};

/// In the order of AdFormat.
constexpr std::array<AdUnit, 4> AD_UNITS = {{{"test_banner", 0.0005},
                                             {"test_interstitial", 0.01},
                                             {"test_rewarded", 0.02},
                                             {"test_app_open", 0.006}}};

ServiceMode Mode() {
    return Use<ServiceSwitches>().Mode(ServiceId::Ads);
}

// Hang does not count as failing, so a loaded ad still reports ready then; AskServer waits the
// hang out, and Display returns without an event.
bool IsFailing() {
    return Mode() == ServiceMode::Fail || !Use<NetworkService>().IsReachable();
}

/// Answers whether the ad server has an ad.
Task<bool> AskServer() {
    co_await NextFrame();
    co_await WaitUntil([] { return Mode() != ServiceMode::Hang; });
    co_return !IsFailing();
}

// The banner's sheet gets no extra button, because ClickBanner has already reported the click by
// the time it opens.
TestSheet SheetOf(AdFormat format) {
    TestSheet sheet{.title = "TEST_AD_INTERSTITIAL",
                    .text = format == AdFormat::Banner ? "TEST_AD_PAGE_TEXT" : "TEST_AD_TEXT",
                    .confirm = "TEST_AD_CONTINUE",
                    .cancel = "TEST_AD_SKIP",
                    .extra = format == AdFormat::Banner ? "" : "TEST_AD_CLICK"};
    if (format == AdFormat::Rewarded) {
        sheet.title = "TEST_AD_REWARDED";
        sheet.text = "TEST_AD_REWARDED_TEXT";
        sheet.countdown = LocalAds::REWARDED_SECONDS;
    }
    return sheet;
}

}  // namespace

void LocalAds::Initialize() {
    if (!_isInitialized && !_start.IsRunning()) _start = Spawn(StartNetwork());
}

Task<> LocalAds::StartNetwork() {
    co_await NextFrame();
    co_await WaitUntil([] { return Mode() == ServiceMode::Ok; });
    const Activity activity;
    _isInitialized = true;
    // Those who wait for the client find it, and subscribe, before it says anything.
    co_await NextFrame();
    co_await EndOfFrame();
    // Set before the event and the loads below, since Load ignores every call until this is true.
    _isClientInitialized = true;
    onInitialized.Raise({COUNTRY_CODE});
    if (_autoLoadsInterstitials) Load(AdFormat::Interstitial);
    Load(AdFormat::Rewarded);
    Load(AdFormat::AppOpen);
}

void LocalAds::AllowAutoLoadInterstitials(bool allow) {
    if (!std::exchange(_autoLoadsInterstitials, allow) && allow) Load(AdFormat::Interstitial);
}

void LocalAds::Load(AdFormat format) {
    if (_isClientInitialized && SlotOf(format) == Slot::Empty) Spawn(Fetch(format));
}

Task<> LocalAds::Fetch(AdFormat format) {
    // Marked before the first wait, so a Load that arrives while this fetch is suspended finds the
    // slot taken and starts no second one.
    SlotOf(format) = Slot::Loading;
    co_await EndOfFrame();
    Report(format, Kind::Requested);
    const bool loaded = co_await AskServer();
    SlotOf(format) = loaded ? Slot::Ready : Slot::Empty;
    Report(format, loaded ? Kind::Loaded : Kind::LoadFailed);
}

bool LocalAds::IsReady(AdFormat format, std::string_view placement) const {
    return placement.empty() && _slots[static_cast<size_t>(format)] == Slot::Ready && !IsFailing();
}

void LocalAds::Show(AdFormat format, std::string_view /*placement*/) {
    MainThreadQueue::Post([this, format] { Display(format); });
}

void LocalAds::Display(AdFormat format) {
    if (Mode() == ServiceMode::Hang) return;
    const bool isReady = IsReady(format, {});
    // Readiness is asked above, before the slot is emptied. A Loading slot is left alone, as its
    // Fetch is still under way. A Ready ad is spent even if the switch or the network makes it
    // fail here, so another needs a new Load.
    if (SlotOf(format) == Slot::Ready) SlotOf(format) = Slot::Empty;
    if (!isReady) return Report(format, Kind::DisplayFailed);
    Report(format, Kind::Displayed);
    Report(format, Kind::RevenuePaid);
    TestOverlay::Current().Show(SheetOf(format),
                                [this, format](Choice choice, const std::string&) { Close(format, choice); });
}

void LocalAds::Close(AdFormat format, Choice choice) {
    if (choice == Choice::Extra) Report(format, Kind::Clicked);
    // A click counts like confirming: either one after 6 seconds earns the reward, after 4 seconds
    // neither does, and cancelling never does.
    const bool earnedReward = format == AdFormat::Rewarded && choice != Choice::Cancel &&
                              TestOverlay::Current().SecondsShown() >= REWARDED_SECONDS;
    if (earnedReward) Report(format, Kind::RewardReceived);
    Report(format, Kind::Hidden);
    if (format == AdFormat::Interstitial) onInterstitialCompleted.Raise();
    if (format == AdFormat::Rewarded) (earnedReward ? onRewardedCompleted : onRewardedSkipped).Raise();
}

void LocalAds::ShowBanner() {
    if (!_isBannerVisible && !_banner.IsRunning()) _banner = Spawn(RunBanner());
}

Task<> LocalAds::RunBanner() {
    // Calls Fetch rather than Load, which would do nothing if the slot were still Ready from an
    // earlier banner, or still Loading because HideBanner cancelled a fetch midway.
    co_await Fetch(AdFormat::Banner);
    while (SlotOf(AdFormat::Banner) != Slot::Ready) {
        co_await DelaySeconds(BANNER_RETRY_SECONDS);
        co_await Fetch(AdFormat::Banner);
    }
    _isBannerVisible = true;
    onBannerVisible.Raise(true);
    Report(AdFormat::Banner, Kind::Displayed);
    Report(AdFormat::Banner, Kind::RevenuePaid);
}

void LocalAds::HideBanner() {
    // Cancelled first, so a banner that is still loading or waiting to retry does not appear
    // later. Such a banner was never displayed, so the method returns without a Hidden event.
    _banner.Cancel();
    if (!std::exchange(_isBannerVisible, false)) return;
    onBannerVisible.Raise(false);
    MainThreadQueue::Post([this] { Report(AdFormat::Banner, Kind::Hidden); });
}

void LocalAds::ClickBanner() {
    Report(AdFormat::Banner, Kind::Clicked);
    TestOverlay::Current().Show(SheetOf(AdFormat::Banner), nullptr);
}

void LocalAds::Report(AdFormat format, Kind kind) const {
    const AdUnit& unit = AD_UNITS[static_cast<size_t>(format)];
    AdEvent event{format, kind, unit.id, NETWORK_NAME, {}, COUNTRY_CODE};
    if (kind == Kind::LoadFailed || kind == Kind::DisplayFailed) event.reason = "No fill";
    if (kind == Kind::RevenuePaid) event.revenue = unit.revenue;
    onAdEvent.Raise(event);
}
