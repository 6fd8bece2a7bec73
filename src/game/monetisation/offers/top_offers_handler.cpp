/*
 * Keeps the shop's top offers as a small state machine whose state is one stored number. Purchases
 * move it through TRANSITIONS in TriggerPurchased; time and earlier ownership move it in Advance,
 * which GetOffers runs before it picks the list. The purchase stamp measures the week for both
 * timed steps, so where it is renewed decides how long a state lasts.
 */
#include "game/monetisation/offers/top_offers_handler.h"

#include <array>

#include "engine/storage/preferences.h"
#include "game/flow/game_master.h"
#include "game/framework/clock/timer_handler.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/monetisation/day_number.h"
#include "game/monetisation/offers/offer_gates.h"
#include "game/monetisation/packages/product_names.h"

using namespace ProductNames;

namespace {

using Flow = TopOffersHandler::Flow;

constexpr std::string_view FLOW_KEY = "TOP_OFFER_FLOW";
constexpr std::string_view PURCHASED_DAILY_KEY = "PURCHASED_DAILY_OFFER";
constexpr std::string_view LAST_PURCHASED_OFFER_KEY = "LAST_PURCHASED_TOP_OFFER";

struct Transition {
    std::string_view product;
    Flow from;
    Flow to;
};

/// REMOVE_ADS stands for every product that removes ads.
constexpr std::array<Transition, 6> TRANSITIONS = {{
    {BEGINNER_BUNDLE, Flow::Beginner, Flow::Purchased_Beginner},
    {BEGINNER_BUNDLE, Flow::Purchased_RemoveAds, Flow::Purchased_Both},
    {REMOVE_ADS, Flow::Beginner, Flow::Purchased_RemoveAds},
    {REMOVE_ADS, Flow::Purchased_Beginner, Flow::Purchased_Both},
    {WEEKLY_BUNDLE, Flow::Beginner_AfterDay7, Flow::Purchased_Beginner},
    {WEEKLY_BUNDLE, Flow::Purchased_Both, Flow::Final},
}};

bool IsPassAweek() {
    const float last = Preferences::GetFloat(LAST_PURCHASED_OFFER_KEY);
    // Without a stamp the week counts as over.
    return last <= 0 || TodayDayNumber() - last >= AWEEK;
}

void StampToday() {
    Preferences::SetFloat(LAST_PURCHASED_OFFER_KEY, TodayDayNumber());
}

}  // namespace

std::vector<std::string> TopOffersHandler::GetOffers() {
    Advance();
    switch (CurrentFlow()) {
        case Flow::Purchased_RemoveAds: return {BEGINNER_BUNDLE, DAILY_OFFER};
        case Flow::Purchased_Beginner: return {DOUBLE_PACK, DAILY_OFFER};
        case Flow::Beginner_AfterDay7: return {WEEKLY_BUNDLE, DOUBLE_PACK};
        case Flow::Purchased_Both: return {WEEKLY_BUNDLE, DAILY_OFFER};
        case Flow::Final: return {LEGENDARY_BUNDLE, DAILY_OFFER};
        // Serves Beginner, and also Purchased_NoAdsBundle and any stored number that has no case.
        default: return {BEGINNER_BUNDLE, DOUBLE_PACK, NO_ADS_BUNDLE};
    }
}

void TopOffersHandler::Advance() {
    // Read once, so a call makes at most one of these moves: a flow that LeaveBeginner has just
    // set is not tested for its week until the next call.
    const Flow flow = CurrentFlow();
    if (flow == Flow::Beginner) LeaveBeginner();
    if (flow == Flow::Purchased_Beginner && IsPassAweek()) StartWeek(Flow::Beginner_AfterDay7);
    if (flow == Flow::Final && IsPassAweek()) {
        StartWeek(Flow::Purchased_Both);
        // Buying the weekly bundle does not renew the stamp, so with the old date the next Final
        // would end at once.
        StampToday();
    }
}

void TopOffersHandler::LeaveBeginner() {
    const GameMaster* master = GameMaster::Instance();
    if (!master) return;
    // An unset daily mark counts as bought in CanShowDailyOffer; clearing it here lets the daily
    // offer show in the flows that follow.
    TriggerNewDay();
    const bool hasBundle = master->Offers().IsPurchasedSpecialBundle();
    const bool hasNoAds = master->Ads().IsAdTurnOff();
    // Owning both returns here, so at most one of the two changes below is made.
    if (hasBundle && hasNoAds) return StartWeek(Flow::Purchased_Both);
    if (hasBundle) TriggerChangeFlow(Flow::Purchased_Beginner);
    if (hasNoAds) TriggerChangeFlow(Flow::Purchased_RemoveAds);
}

void TopOffersHandler::StartWeek(Flow flow) {
    TriggerChangeFlow(flow);
    if (auto* timers = RozovezEver::TimerHandler::Instance()) timers->ResetBeginnerBundleTimer();
}

void TopOffersHandler::TriggerPurchased(std::string_view productName) {
    const bool removesAds =
        IsOf(productName, REMOVE_ADS) || IsOf(productName, DOUBLE_PACK) || productName == NO_ADS_BUNDLE;
    const std::string_view product = removesAds ? REMOVE_ADS : productName;
    // Taken before the loop, so one purchase makes at most one step. From Beginner, a double pack
    // counts as REMOVE_ADS and leads to Purchased_RemoveAds; the beginner bundle then leads to
    // Purchased_Both.
    const Flow from = CurrentFlow();
    for (const Transition& transition : TRANSITIONS) {
        if (transition.product == product && transition.from == from) TriggerChangeFlow(transition.to);
    }
    if (product == DAILY_OFFER) Preferences::SetInt(PURCHASED_DAILY_KEY, 1);
    if (product == BEGINNER_BUNDLE) GameMaster::Instance()->Offers().PurchasedSpecialBundle();

    // Looks at productName because product no longer tells the no-ads bundle from the others; that
    // bundle can change the flow but leaves the stamp alone.
    const bool startsWeek = (removesAds && productName != NO_ADS_BUNDLE) || product == BEGINNER_BUNDLE ||
                            product == DAILY_OFFER || product == WEEKLY_BUNDLE;
    // The flow is read again after the transition. With a stamp of day 100, a weekly bundle bought
    // on day 104 in Purchased_Both leads to Final without a new stamp, and Final ends from day
    // 107.
    if (startsWeek && CurrentFlow() != Flow::Final) StampToday();
}

Flow TopOffersHandler::CurrentFlow() const {
    // The enum's numbers are what is stored, so renumbering them would change the state of
    // existing players.
    return static_cast<Flow>(Preferences::GetInt(FLOW_KEY));
}

void TopOffersHandler::TriggerChangeFlow(Flow flow) {
    Preferences::SetInt(FLOW_KEY, static_cast<int>(flow));
}

void TopOffersHandler::TriggerNewDay() {
    Preferences::SetInt(PURCHASED_DAILY_KEY, 0);
}

bool TopOffersHandler::CanShowDailyOffer() const {
    return Preferences::GetInt(PURCHASED_DAILY_KEY, 1) == 0 &&
           !IsIn(Flow::Beginner, Flow::Beginner_AfterDay7);
}
