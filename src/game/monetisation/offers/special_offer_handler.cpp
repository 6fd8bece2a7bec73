/*
 * Records offer purchases in the preferences and decides which offer popup to ask OfferGates for.
 * TriggerPurchased notes the day and passes the product on to topOffersHandler. CheckFlow tests
 * the delays, which start when StartDelayNoAds or StartDelaySpecialOffer stores a time stamp, as
 * OfferPopup does on closing. The count of attempts is kept in memory only, while purchase days
 * and stamps outlast the run.
 */
#include "game/monetisation/offers/special_offer_handler.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "game/analytics/events/analytics.h"
#include "game/flow/game_master.h"
#include "game/monetisation/day_number.h"
#include "game/monetisation/offers/offer_gates.h"
#include "game/monetisation/packages/packages_handler.h"
#include "game/monetisation/packages/product_names.h"

namespace {

constexpr std::string_view FLOW = "SPECIALOFFER_FLOW";
constexpr std::string_view SESSION = "SPECIALOFFER_SESSION";
constexpr std::string_view LAST_DAY_PURCHASED = "LAST_DAY_PURCHASED_OFFER";
constexpr std::string_view LAST_DAY_PURCHASED_TRIPLE = "LAST_DAY_PURCHASED_TRIPLE";
constexpr std::string_view TIME_SHOW_SPECIAL = "TimeShowSpecialOffer";
constexpr std::string_view TIME_SHOW_NOADS = "TimeShowNoAdsOffer";

constexpr int FLOW_YES = 1;
constexpr int FLOW_START = -1;
constexpr int MAX_ATTEMPTS = 2;
/// The rotation is the triple offer, then the special offer; it starts again after this many.
constexpr int MAX_OFFER_FLOW_NO = 1;

/// The stamps are stored as ints, and so are compared modulo 2^32.
uint32_t NowStamp() {
    // The step through int64_t matters for a floating-point count: a value too large for uint32_t
    // would be undefined if converted directly, while an integer wraps.
    return static_cast<uint32_t>(static_cast<int64_t>(Time::LocalSeconds()));
}

void StartDelay(std::string_view key) {
    Preferences::SetInt(key, static_cast<int>(NowStamp()));
}

bool IsOfferTimerReady(std::string_view key) {
    constexpr int SECONDS_PER_HOUR = 3600;
    // Unsigned subtraction carries the difference over the wrap: a stored -6 stands for
    // 4294967290, and with a present stamp of 10 the result is 16 seconds.
    const auto passed = static_cast<int32_t>(NowStamp() - static_cast<uint32_t>(Preferences::GetInt(key)));
    // The limit is 6 * 3600 = 21600 seconds and must be exceeded, so 21601 is the first ready
    // value. The absolute value also frees the offer when the clock has been set back by more than
    // that; 64 bits keep abs from overflowing at the lowest int32_t.
    return std::abs(int64_t{passed}) > int64_t{SpecialOfferHandler::delayOfferInHours} * SECONDS_PER_HOUR;
}

bool IsTripleOffer(std::string_view name) {
    return name == "Extra Special Offer 1" || name == "Extra Special Offer 2" ||
           name == "Extra Special Offer 3";
}

OfferGates& Gates() {
    return GameMaster::Instance()->Offers();
}

}  // namespace

void SpecialOfferHandler::TriggerPurchased(const std::string& productName) {
    using namespace ProductNames;
    const PackagesHandler* packages = PackagesHandler::Instance();
    // The package table and its list of special offers must be there before a purchase arrives, as
    // this return also comes before the call to topOffersHandler.
    if (!packages || !packages->SpecialOfferIDs()) return;

    const std::vector<std::string>& specials = *packages->SpecialOfferIDs();
    const bool isTriple = IsTripleOffer(productName);
    if (isTriple || IsOf(productName, DOUBLE_PACK) || IsOf(productName, REMOVE_ADS) ||
        std::find(specials.begin(), specials.end(), productName) != specials.end()) {
        // Must be read before FLOW is written, so that the reset comes only with the first
        // recorded purchase.
        if (GetCurrentFlow() != FLOW_YES) ResetSession();
        Preferences::SetInt(FLOW, FLOW_YES);
        Preferences::SetFloat(LAST_DAY_PURCHASED, TodayDayNumber());
        if (isTriple) Preferences::SetFloat(LAST_DAY_PURCHASED_TRIPLE, TodayDayNumber());
    }
    if (topOffersHandler) topOffersHandler->TriggerPurchased(productName);
}

void SpecialOfferHandler::TriggerNewday() {
    if (topOffersHandler) topOffersHandler->TriggerNewDay();
}

void SpecialOfferHandler::CheckFlow() {
    // Forcing skips the count of interstitials, but ads must still be on, the store ready and the
    // delay over.
    if (Gates().CanShowNoAdsSpecialOffer(true) && IsOfferTimerReady(TIME_SHOW_NOADS))
        Gates().ShowSpecialAdsOffer();
    if (SpecialOfferConditionReady()) ShowOfferWithSession();
}

bool SpecialOfferHandler::SpecialOfferConditionReady() const {
    const auto& lastLoss = RozovezEver::Analytics::lastMatchTrackParam();
    return IsOfferTimerReady(TIME_SHOW_SPECIAL) && lastLoss &&
           lastLoss->type == RozovezEver::ContinueGameType::GIVE_UP;
}

void SpecialOfferHandler::ShowOfferWithSession() {
    if (!GameMaster::Instance() || _attempts == MAX_ATTEMPTS) return;
    // Counted before any check, so an attempt is spent even if nothing can show. This also ends
    // the mutual calls with ForceShowNextOffer, which would otherwise go on while no offer fits.
    ++_attempts;
    if (_session <= 1) {
        if (!CanShowSpecialOffer()) return;
        if (CanShowTripleOffer()) return Gates().ShowTripleOffer();
    } else if (CanShowSpecialOffer() && !Gates().IsPurchasedSpecialOffer()) {
        return Gates().ShowSpecialOffer();
    }
    ForceShowNextOffer();
}

void SpecialOfferHandler::ForceShowNextOffer() {
    IncreaseSession();
    ShowOfferWithSession();
}

void SpecialOfferHandler::IncreaseSession() {
    if (++_session > MAX_OFFER_FLOW_NO) ResetSession();
    Preferences::SetInt(SESSION, _session);
}

bool SpecialOfferHandler::CanShowSpecialOffer() const {
    // Asks only whether the offer is on sale; unlike the gate of the same name, it does not look
    // at removed ads or an earlier purchase.
    return Gates().IsSpecialOfferOpen();
}

bool SpecialOfferHandler::CanShowTripleOffer() const {
    const float last = GetLastDayPurchasedTriple();
    // A stored 0 means no purchase yet. A triple offer bought on day 20000 can show again from day
    // 20007.
    return GameMaster::Instance()->CurrentLevel() >= Gates().SpecialOfferLevel() &&
           (last == 0 || TodayDayNumber() - last >= AWEEK);
}

void SpecialOfferHandler::StartDelayNoAds() {
    StartDelay(TIME_SHOW_NOADS);
}

void SpecialOfferHandler::StartDelaySpecialOffer() {
    StartDelay(TIME_SHOW_SPECIAL);
}

int SpecialOfferHandler::GetCurrentSession() const {
    return Preferences::GetInt(SESSION, 1);
}

int SpecialOfferHandler::GetCurrentFlow() const {
    return Preferences::GetInt(FLOW, FLOW_START);
}

float SpecialOfferHandler::GetLastDayPurchased() const {
    // With no purchase recorded the answer is today, so the days since then come out as 0.
    return Preferences::GetFloat(LAST_DAY_PURCHASED, TodayDayNumber());
}

float SpecialOfferHandler::GetLastDayPurchasedTriple() const {
    return Preferences::GetFloat(LAST_DAY_PURCHASED_TRIPLE);
}
