/*
 * Decides from the ad state, level, store, network and offer timers whether an offer popup may
 * show, and queues it. CanShowNoAdsSpecialOffer needs ads still on and CanShowSpecialOffer needs
 * them off, so these two gates never pass together. The Check methods test a gate and note the
 * showing; the Show methods they call skip the gate but hold a popup back when its products'
 * contents are unknown. The showing flags and the offer count live in memory, while the purchase
 * marks are kept in the preferences.
 */
#include "game/monetisation/offers/offer_gates.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/storage/preferences.h"
#include "engine/ui/ui_popup.h"
#include "game/flow/game_master.h"
#include "game/framework/clock/timer_handler.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/monetisation/ads/ad_inteligent_helper.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/monetisation/packages/noads_system.h"
#include "game/monetisation/packages/packages_handler.h"
#include "game/monetisation/packages/product_names.h"
#include "game/monetisation/purchases/iap_helper.h"
#include "game/online/network/network_check.h"

using RozovezEver::AdInteligentHelper;
using RozovezEver::TimerHandler;

namespace {

// This key holds the beginner bundle's mark, whatever its name suggests; the special offer's own
// mark is under the next key.
constexpr std::string_view IS_PURCHASED_SPECIAL_OFFER = "PurchasedSOffer";
constexpr std::string_view CACHE_PURCHASED_SOFFER = "CachePurchasedSOffer";

GameMaster& Master() {
    return *GameMaster::Instance();
}

bool CanSell() {
    return Quendal::GameFramework::IAPHelper::Instance()->IsInitialized() &&
           Master().Network().HasInternetConnection();
}

/// An offer of a product whose contents are unknown would take money for nothing.
bool KnowsContents(std::initializer_list<std::string> products) {
    const auto& store = *Quendal::GameFramework::IAPHelper::Instance();
    // One unknown product is enough to hold the whole popup back.
    return std::all_of(products.begin(), products.end(),
                       [&](const std::string& product) { return store.KnowsContents(product); });
}

std::string ExtraOffer(int number) {
    return fmt::format("{} {}", ProductNames::EXTRA_OFFER, number);
}

}  // namespace

bool OfferGates::IsFirstAdLevel() const {
    return !_isShowingNoAdsOffer && AdInteligentHelper::Instance().IsSameLevelInters(Master().DisplayLevel());
}

bool OfferGates::CanShowNoAdsSpecialOffer(bool force) const {
    const AdPolicy& ads = Master().Ads();
    if (ads.IsAdTurnOff() || !CanSell() ||
        !AdInteligentHelper::Instance().ReachAdLevel(Master().DisplayLevel()) ||
        TimerHandler::Instance()->GetNoADsSpecialOfferTimer() <= 0) {
        return false;
    }
    // The number needed grows with each counted showing: 3 interstitials when none has been
    // counted, then 4 and then 5, each time from 0 because CheckShowNoAdsSpecialOffer resets the
    // counter.
    return force || IsFirstAdLevel() ||
           ads.countInterstitial >= _showNoAdsOfferCount + OFFER_PER_INTERSTITIAL;
}

void OfferGates::CheckShowNoAdsSpecialOffer() {
    if (!CanShowNoAdsSpecialOffer(false)) return;
    // Must come after the gate has been tested, since the flag makes IsFirstAdLevel false from
    // then on.
    if (IsFirstAdLevel()) _isShowingNoAdsOffer = true;
    ++_showNoAdsOfferCount;
    Master().Ads().countInterstitial = 0;
    ShowPopupNoAdsOffer();
}

void OfferGates::ShowPopupNoAdsOffer() {
    // The test is on the double pack under the name that is now in use; false makes the lookup
    // ignore the pack test.
    if (!KnowsContents({NoadsSystem::Instance()->ChangePackageName(ProductNames::DOUBLE_PACK, false)}))
        return;
    if (!UIPopup::IsInQueue(UINameConstants::NoAdsOffer))
        UIPopup::ShowByName(UINameConstants::NoAdsOffer, true);
}

void OfferGates::ShowSpecialAdsOffer() {
    // The flag is shared with IsFirstAdLevel, so a showing at the first ad level uses up this one,
    // and the other way round.
    if (!std::exchange(_isShowingNoAdsOffer, true)) ShowPopupNoAdsOffer();
}

bool OfferGates::IsSpecialOfferOpen() const {
    const PackagesHandler* packages = PackagesHandler::Instance();
    return _enableEventOffer && Master().CurrentLevel() >= _specialOfferLevel && CanSell() &&
           TimerHandler::Instance()->GetSpecialOfferTimer() > 0 && packages && packages->Count() > 0;
}

bool OfferGates::CanShowSpecialOffer(bool force) const {
    return (force || !_isShowSpecialOffer) && !IsPurchasedSpecialOffer() && Master().Ads().IsAdTurnOff() &&
           IsSpecialOfferOpen();
}

void OfferGates::CheckShowSpecialOffer() {
    if (!CanShowSpecialOffer(false)) return;
    ShowSpecialOffer();
    _isShowSpecialOffer = true;
}

void OfferGates::ShowSpecialOffer() {
    // The number follows without a space here, unlike in the names from ExtraOffer.
    if (KnowsContents({fmt::format("{}1", ProductNames::SPECIAL_OFFER)}))
        UIPopup::ShowByName(UINameConstants::SpecialOfferPopup, true);
}

void OfferGates::ShowTripleOffer() {
    if (KnowsContents({ExtraOffer(1), ExtraOffer(2), ExtraOffer(3)}))
        UIPopup::ShowByName(UINameConstants::ExtraOffer, true);
}

bool OfferGates::IsPurchasedSpecialOffer() const {
    return Preferences::GetInt(CACHE_PURCHASED_SOFFER) == 1;
}

bool OfferGates::IsPurchasedSpecialBundle() const {
    return Preferences::GetInt(IS_PURCHASED_SPECIAL_OFFER) == 1;
}

void OfferGates::PurchasedSpecialBundle() {
    Preferences::SetInt(IS_PURCHASED_SPECIAL_OFFER, 1);
}

void OfferGates::ResetSpecialBundleStatus() {
    Preferences::SetInt(IS_PURCHASED_SPECIAL_OFFER, 0);
}

void OfferGates::SetSpecialOfferLevel(int level) {
    if (level > 0) _specialOfferLevel = level;
}
