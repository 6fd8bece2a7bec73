#pragma once

#include <string>

#include "game/framework/singletons/singleton_mono_no_auto_gen.h"
#include "game/monetisation/offers/top_offers_handler.h"

/// Remembers which offers were bought, and picks the offer popups that greet the player at home.
class SpecialOfferHandler : public SingletonMonoNoAutoGen<SpecialOfferHandler> {
public:
    /// How long an offer that was closed stays away.
    static constexpr int delayOfferInHours = 6;

    /// Every completed purchase passes through here.
    void TriggerPurchased(const std::string& productName);
    void TriggerNewday();

    /// Queues the no-ads offer if it is due, and a special offer for a player who has just given a level up.
    void CheckFlow();
    /// Makes at most two attempts in a run.
    void ShowOfferWithSession();
    void ForceShowNextOffer();
    bool CanShowSpecialOffer() const;
    bool CanShowTripleOffer() const;
    void StartDelayNoAds();
    void StartDelaySpecialOffer();

    void ResetSession() { _session = 1; }
    int GetCurrentSession() const;
    /// 1 once any offer has been bought, otherwise -1.
    int GetCurrentFlow() const;
    float GetLastDayPurchased() const;
    float GetLastDayPurchasedTriple() const;

    Handle<TopOffersHandler> topOffersHandler;

private:
    bool SpecialOfferConditionReady() const;
    void IncreaseSession();

    /// The place in the rotation, from 1.
    int _session = 1;
    int _attempts = 0;
};
