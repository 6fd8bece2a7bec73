#pragma once

#include <array>
#include <string>

#include "engine/core/task.h"
#include "services/ads/ad_service.h"
#include "services/local/test_overlay.h"

/// Test ads: the full-screen ones are sheets of the test overlay, and the game's scenes draw the banner.
///
/// While the service's switch says fail, or the network is down, loads fail and no ad is ready. While it says
/// hang, loads wait and an ad that is asked for never appears.
class LocalAds : public AdService, public AdNetworkClient {
public:
    /// How long a rewarded ad plays.
    static constexpr double REWARDED_SECONDS = 5;

    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }
    bool IsForTesting() const override { return true; }
    AdNetworkClient* NetworkClient() override { return _isInitialized ? this : nullptr; }
    bool IsReady(AdFormat format, std::string_view placement) const override;
    void Show(AdFormat format, std::string_view placement) override;
    void ShowBanner() override;
    void HideBanner() override;
    void AllowAutoLoadInterstitials(bool allow) override;

    bool IsClientInitialized() const override { return _isClientInitialized; }
    void Load(AdFormat format) override;

    bool IsBannerVisible() const { return _isBannerVisible; }
    void ClickBanner();

    Event<bool> onBannerVisible;

private:
    enum class Slot { Empty, Loading, Ready };

    Task<> StartNetwork();
    Task<> Fetch(AdFormat format);
    Task<> RunBanner();
    void Display(AdFormat format);
    void Close(AdFormat format, TestOverlay::Choice choice);
    void Report(AdFormat format, AdEvent::Kind kind) const;
    Slot& SlotOf(AdFormat format) { return _slots[static_cast<size_t>(format)]; }

    std::array<Slot, static_cast<size_t>(AdFormat::Count)> _slots{};
    TaskHandle _start;
    TaskHandle _banner;
    bool _isInitialized = false;
    bool _isClientInitialized = false;
    bool _autoLoadsInterstitials = true;
    bool _isBannerVisible = false;
};
