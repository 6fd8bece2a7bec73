#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "game/analytics/attribution/attribution_event_info.h"
#include "game/framework/singletons/mono_singleton.h"
#include "services/attribution/attribution_service.h"

namespace Quendal {

/// Starts the attribution service and sends it the opens, the milestones and the revenue. An empty token or
/// an empty list of milestones switches its event off.
class AttributionHelper : public MonoSingleton<AttributionHelper> {
public:
    using TextCallback = std::function<void(std::string)>;
    using Milestones = std::vector<AttributionEventInfo>;

    /// Starts the service and reports this start of the application, once.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    void TrackEvent(const std::string& eventToken);
    /// Sends the event once in the life of an installation.
    void TrackFunnelEvent(const std::string& token);
    /// Sends, once, the event of the first milestone that has this number.
    void TrackMilestone(const Milestones& milestones, int number);
    void TrackAdWatch();
    void TrackAdCompleted();
    void TrackRWCompleted();
    /// The transaction id and the receipt are not sent.
    void TrackPurchaseEvent(const std::string& eventID, double value, const std::string& ISOCurrency,
                            const std::string& transactionID, const std::string& productId,
                            const std::string& purchaseToken, const std::string& receipt);

    /// Empty while the service has no id for this device.
    std::string GetAdid() const;
    /// Calls back when the service has an id for this device, however long that takes.
    void TryGetAttributionID(TextCallback callbackDone);
    /// Calls back after Init, with the empty text when there is no attribution.
    void TryGetCreativeName(TextCallback callbackDone);

    void Start() override;

    /// Whether Init is left to the start-up sequence.
    bool startManually = true;
    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    std::string androidAppToken;
    AttributionConfig::LogLevel logLevel = AttributionConfig::LogLevel::Info;
    AttributionConfig::Environment environment = AttributionConfig::Environment::Sandbox;

    std::string firstOpenToken_and;
    std::string appOpenToken_and;
    std::string adWatchToken_and;
    // In ascending order.
    Milestones androidAdCompleteCount;
    Milestones androidAdRWCompleteCount;
    Milestones androidLoginDays;

    /// Hears the creative of each new attribution.
    TextCallback GetCreativeNameCB;

private:
    void Login();
    void CountAd(const Milestones& milestones, std::string_view counterKey);
    void OnAttributionChanged(const std::optional<Attribution>& attribution);
    Task<> AwaitAttributionID(TextCallback callbackDone);
    Task<> AwaitCreativeName(TextCallback callbackDone);

    Subscription _tellsStored;
    bool _isInitialized = false;
};

}  // namespace Quendal
