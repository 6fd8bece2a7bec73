/*
 * Turns starts, logins, ads and purchases into events of the attribution service. Init starts the
 * service, sends the opens and the login milestones, and then takes in announced purchases.
 * Preferences carry over from run to run which one-time events have been sent, how many ads were
 * completed and the day of the first login. The methods that await an answer poll the flag that
 * Init sets as its last step.
 */
#include "game/analytics/attribution/attribution_helper.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "game/analytics/counting.h"
#include "game/framework/clock/calendar_time.h"
#include "game/framework/utils/common_utils.h"

namespace Quendal {

namespace CommonUtils = GameFramework::CommonUtils;

namespace {

constexpr std::string_view FIRST_LOGIN_DAY = "adjust_first_login_day";
constexpr std::string_view AD_COMPLETE = "ad_complete";
constexpr std::string_view AD_RW_COMPLETE = "ad_rw_complete";
/// Stands for the price of a purchase that cost nothing.
constexpr double TOKEN_REVENUE = 0.01;
constexpr std::string_view PURCHASE_EVENT = "attribution purchase";

// The event must have a purchase, which is dereferenced unchecked. The keys have to match those in
// PurchaseOf, where `at` throws if one is missing.
nlohmann::json Record(const AttributionEvent& event) {
    const AttributionEvent::Purchase& purchase = *event.purchase;
    return {{"token", event.token},
            {"revenue", purchase.revenue},
            {"currency", purchase.currency},
            {"productId", purchase.productId},
            {"purchaseToken", purchase.purchaseToken}};
}

AttributionEvent PurchaseOf(const nlohmann::json& record) {
    return {record.at("token").get<std::string>(),
            AttributionEvent::Purchase{
                record.at("revenue").get<double>(), record.at("currency").get<std::string>(),
                record.at("productId").get<std::string>(), record.at("purchaseToken").get<std::string>()}};
}

}  // namespace

void AttributionHelper::Start() {
    if (!startManually) Init();
}

void AttributionHelper::Init() {
    if (_isInitialized) return;
    // Comes before the events below, which all go through the service.
    Use<AttributionService>().Start({
        .appToken = androidAppToken,
        .environment = environment,
        .logLevel = logLevel,
        .allowSuppressLogLevel = logLevel == AttributionConfig::LogLevel::Suppress,
        .sendInBackground = sendInBackground,
        .eventBuffering = eventBuffering,
        .launchDeferredDeeplink = launchDeferredDeeplink,
        .onAttributionChanged = Weak(this, &AttributionHelper::OnAttributionChanged),
    });
    TrackFunnelEvent(firstOpenToken_and);
    TrackEvent(appOpenToken_and);
    Login();
    // The receiving end of what TrackPurchaseEvent announces under the same name: the record alone
    // has to be enough to rebuild the event.
    _tellsStored = SaveStore::Tell(std::string(PURCHASE_EVENT), [](const nlohmann::json& record) {
        Use<AttributionService>().TrackEvent(PurchaseOf(record));
    });
    _isInitialized = true;
}

void AttributionHelper::Login() {
    const double today = CalendarTime::Today().seconds / CalendarTime::SECONDS_PER_DAY;
    const double first = CommonUtils::TryGetDouble(Preferences::GetString(FIRST_LOGIN_DAY), 0);
    // Zero means that no first day is known. This login then becomes the first, and milestones are
    // looked at from the next start on.
    if (first == 0) {
        Preferences::SetString(FIRST_LOGIN_DAY, CommonUtils::ConverDoubleToString(today));
        return;
    }
    for (const AttributionEventInfo& milestone : androidLoginDays) {
        // Stopping here relies on the ascending order. With milestones at 1, 3 and 7 and four days
        // gone by, 1 and 3 are passed on and 7 is not. TrackFunnelEvent drops what was already
        // sent, so a player who stayed away on day 3 still reports it on day 4.
        if (milestone.number > today - first) break;
        TrackFunnelEvent(milestone.token);
    }
}

void AttributionHelper::TrackEvent(const std::string& eventToken) {
    if (!eventToken.empty()) Use<AttributionService>().TrackEvent({eventToken, std::nullopt});
}

void AttributionHelper::TrackFunnelEvent(const std::string& token) {
    // The token itself is the key of the mark, so milestones that share a token send one event
    // between them.
    if (token.empty() || Preferences::HasKey(token)) return;
    TrackEvent(token);
    Preferences::SetInt(token, 1);
}

void AttributionHelper::TrackMilestone(const Milestones& milestones, int number) {
    for (const AttributionEventInfo& milestone : milestones) {
        // The number has to match exactly. Unlike in Login, a milestone that was jumped over is
        // not made up for later.
        if (milestone.number != number) continue;
        TrackFunnelEvent(milestone.token);
        return;
    }
}

void AttributionHelper::TrackAdWatch() {
    TrackEvent(adWatchToken_and);
}

void AttributionHelper::TrackAdCompleted() {
    CountAd(androidAdCompleteCount, AD_COMPLETE);
}

void AttributionHelper::TrackRWCompleted() {
    CountAd(androidAdRWCompleteCount, AD_RW_COMPLETE);
}

void AttributionHelper::CountAd(const Milestones& milestones, std::string_view counterKey) {
    // Without milestones the ad is not counted either, so a list that is filled later starts from
    // the count stored before.
    if (milestones.empty()) return;
    const int count = CountUp(Preferences::GetInt(counterKey));
    Preferences::SetInt(counterKey, count);
    TrackMilestone(milestones, count);
}

void AttributionHelper::TrackPurchaseEvent(const std::string& eventID, double value,
                                           const std::string& ISOCurrency,
                                           const std::string& /*transactionID*/, const std::string& productId,
                                           const std::string& purchaseToken, const std::string& /*receipt*/) {
    if (eventID.empty()) return;
    const double revenue = value > 0 ? value : TOKEN_REVENUE;
    const AttributionEvent event{eventID,
                                 AttributionEvent::Purchase{revenue, ISOCurrency, productId, purchaseToken}};
    // The event goes straight to the service only when Announce returns false; otherwise it is
    // left to the handler for this name, so that this method does not send it as well.
    if (!SaveStore::Announce(PURCHASE_EVENT, Record(event))) Use<AttributionService>().TrackEvent(event);
    Log::Debug("[Attribution] Purchase of {}: {} {}", productId, revenue, ISOCurrency);
}

std::string AttributionHelper::GetAdid() const {
    return Use<AttributionService>().DeviceId();
}

void AttributionHelper::TryGetAttributionID(TextCallback callbackDone) {
    Spawn(AwaitAttributionID(std::move(callbackDone)));
}

Task<> AttributionHelper::AwaitAttributionID(TextCallback callbackDone) {
    co_await EndOfFrame();
    // The flag is tested first, so the service is not asked for its id before Init has started it.
    co_await WaitAtEndOfFrameUntil([this] { return _isInitialized && !GetAdid().empty(); });
    Log::Debug("[Attribution] Device id: {}", GetAdid());
    if (callbackDone) callbackDone(GetAdid());
}

void AttributionHelper::TryGetCreativeName(TextCallback callbackDone) {
    Spawn(AwaitCreativeName(std::move(callbackDone)));
}

Task<> AttributionHelper::AwaitCreativeName(TextCallback callbackDone) {
    // Waits for Init but not for an attribution, so the text can be empty although one arrives
    // later; that one goes to GetCreativeNameCB.
    co_await WaitAtEndOfFrameUntil([this] { return _isInitialized; });
    const std::optional<Attribution> attribution = Use<AttributionService>().CurrentAttribution();
    if (callbackDone) callbackDone(attribution ? attribution->creative : "");
}

void AttributionHelper::OnAttributionChanged(const std::optional<Attribution>& attribution) {
    if (attribution && GetCreativeNameCB) GetCreativeNameCB(attribution->creative);
}

}  // namespace Quendal
