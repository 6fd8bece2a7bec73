/*
 * Takes two events of the store helper and forwards them: a completed purchase goes to the offers
 * and the revenue log, a paid one to attribution and the success event. Initialize needs the
 * helper to exist already, since without it nothing is subscribed and it does not try again.
 */
#include "game/monetisation/purchases/purchase_tracking.h"

#include "game/analytics/attribution/attribution_helper.h"
#include "game/analytics/events/analytics.h"
#include "game/analytics/events/cc_analytics.h"
#include "game/flow/game_master.h"
#include "game/monetisation/offers/special_offer_handler.h"

using Quendal::GameFramework::CompletedPurchase;
using Quendal::GameFramework::IAPHelper;

void PurchaseTracking::Initialize() {
    IAPHelper* store = IAPHelper::Instance();
    if (!store) return;
    Listen(store->PurchaseCompletedEvent, &PurchaseTracking::OnPurchaseProductCompleted);
    Listen(store->PurchasedEventForTracking, &PurchaseTracking::OnPurchasePaid);
}

void PurchaseTracking::RegisterIAPEvents() {
    IAPHelper::Instance()->activeLoadingEvent = Weak(GameMaster::Instance(), &GameMaster::ActiveLoading);
}

void PurchaseTracking::OnPurchaseProductCompleted(const CompletedPurchase& purchase) {
    // The offers may be absent; the revenue is logged either way.
    if (auto* offers = SpecialOfferHandler::Instance()) offers->TriggerPurchased(purchase.ProductName());
    RozovezEver::CCAnalytics::LogIAPRevenue(purchase.price, purchase.currency, purchase.ProductName());
}

void PurchaseTracking::OnPurchasePaid(const CompletedPurchase& purchase) {
    const StoreTransaction& paid = purchase.transaction;
    // Both reports here carry the store's product id and the transaction id, while the completed
    // handler above works with the product's name.
    Quendal::AttributionHelper::Instance().TrackPurchaseEvent(android_IAP_ID, purchase.price,
                                                              purchase.currency, paid.id, paid.product.id,
                                                              paid.purchaseToken, paid.receipt);
    RozovezEver::Analytics::LogEventPurchaseIAPSuccess(paid.product.id, purchase.currency, purchase.price,
                                                       paid.id);
}
