/*
 * Turns ads off for the products that include it, and passes the results of purchases and restores
 * to analytics and listeners. IAPHelper calls PurchaseComplete for a newly granted purchase and
 * also for products it finds to be owned, so the same product can arrive again in a later run. No
 * coins or boosters are granted here.
 */
#include "game/monetisation/purchases/game_iap_handler.h"

#include "engine/core/log.h"
#include "game/analytics/events/analytics.h"
#include "game/flow/game_master.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/monetisation/packages/noads_system.h"
#include "game/monetisation/purchases/purchase_tracking.h"

namespace RozovezEver {

void GameIAPHandler::PurchaseComplete(const StoreProduct& product) {
    using namespace ProductNames;
    const std::string& name = product.name;
    const NoadsSystem& tiers = *NoadsSystem::Instance();
    Log::Debug("IAP ---------- Purchased Completed Product: {}", name);
    // Names are compared whole, so a second tier counts only through the name in the condition now
    // in force.
    if (name == REMOVE_ADS || name == tiers.REMOVE_ADS_NEW()) {
        Log::Debug("IAP ---------- Turn Off Ads");
        Analytics::LogFunnelPurchaseNoAds();
        GameMaster::Instance()->Ads().TurnOffAds();
    } else if (name == DOUBLE_PACK || name == tiers.DOUBLE_PACK_NEW() || name == NO_ADS_BUNDLE) {
        // The effect on ads is the same as above; the branch is separate because it logs a
        // different funnel event.
        Log::Debug("IAP ---------- Turn Off Ads Bundle");
        Analytics::LogFunnelPurchaseNoAdsOffer();
        GameMaster::Instance()->Ads().TurnOffAds();
    }
}

void GameIAPHandler::PurchaseFailed(const StoreProduct& product, const std::string& error) {
    Log::Debug("IAP ---------- Purchased Failed Product: {} with error: {}", product.name, error);
    Analytics::LogEventPurchaseIAPFailed(product.id, error);
}

// Restored products are not handled here: IAPHelper checks what is owned before it makes this
// call. Listeners of OnRestoreCompleted tell success from failure by the flag.
void GameIAPHandler::RestoreCompleted() {
    Log::Debug("IAP ---------- Restore Completed");
    Analytics::LogEventRestoreIAPSuccess();
    GameMaster::Instance()->Purchases().OnRestoreCompleted.Raise(true);
}

void GameIAPHandler::RestoreFailed() {
    Log::Debug("IAP ---------- Restore Failed");
    Analytics::LogEventRestoreIAPFailed();
    GameMaster::Instance()->Purchases().OnRestoreCompleted.Raise(false);
}

// Only logs, so a deferred purchase changes nothing for the player here.
void GameIAPHandler::PurchaseDeferredHandler(const StoreProduct& product) {
    Log::Debug("IAP ---------- Purchased Deferred Product: {}", product.name);
}

void GameIAPHandler::PromotionalPurchaseInterceptedHandler(const StoreProduct& product) {
    Log::Debug("IAP ---------- Promotional Purchase Intercepted Handler: {}", product.name);
}

}  // namespace RozovezEver
