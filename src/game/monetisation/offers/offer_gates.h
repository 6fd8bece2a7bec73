#pragma once

#include "engine/scene/component.h"

/// Whether an offer popup may show, and the way to queue it. It is `GameMaster::Offers()`.
class OfferGates : public Component {
public:
    /// Interstitials between two no-ads offers.
    static constexpr int OFFER_PER_INTERSTITIAL = 3;

    /// With `force`, however few interstitials the player has seen.
    bool CanShowNoAdsSpecialOffer(bool force) const;
    void CheckShowNoAdsSpecialOffer();
    // No popup shows whose products the package table does not know.
    /// Queues the no-ads offer unless it is in the queue.
    void ShowPopupNoAdsOffer();
    /// The same, once in a run.
    void ShowSpecialAdsOffer();

    /// Whether the special offer is on sale to this player at all.
    bool IsSpecialOfferOpen() const;
    /// Only for those who have removed ads; with `force`, also when it has shown in this run.
    bool CanShowSpecialOffer(bool force) const;
    void CheckShowSpecialOffer();
    void ShowSpecialOffer();
    void ShowTripleOffer();
    bool IsPurchasedSpecialOffer() const;

    // The mark that the beginner bundle was bought.
    bool IsPurchasedSpecialBundle() const;
    void PurchasedSpecialBundle();
    void ResetSpecialBundleStatus();

    bool EnableEventOffer() const { return _enableEventOffer; }
    void SetEnableEventOffer(bool enable) { _enableEventOffer = enable; }
    bool EnablePackTest() const { return _enablePackTest; }
    void SetEnablePackTest(bool enable) { _enablePackTest = enable; }
    int FreeCoin6hTimer() const { return _freeCoin6hTimer; }
    void SetFreeCoin6hTimer(int seconds) { _freeCoin6hTimer = seconds; }
    int SpecialOfferLevel() const { return _specialOfferLevel; }
    /// Ignores a level below 1.
    void SetSpecialOfferLevel(int level);

private:
    /// At the level of the first interstitial the offer shows once without waiting for any.
    bool IsFirstAdLevel() const;

    int _freeCoin6hTimer = 21600;
    int _specialOfferLevel = 20;
    int _showNoAdsOfferCount = 0;
    bool _enableEventOffer = true;
    bool _enablePackTest = false;
    bool _isShowingNoAdsOffer = false;
    bool _isShowSpecialOffer = false;
};
