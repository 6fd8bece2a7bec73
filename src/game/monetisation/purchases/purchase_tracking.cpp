#include "game/monetisation/purchases/purchase_tracking.h"

#include "game/flow/game_master.h"
#include "game/monetisation/offers/special_offer_handler.h"

using Quendal::GameFramework::CompletedPurchase;
using Quendal::GameFramework::IAPHelper;

void PurchaseTracking::Initialize() {
    if (IAPHelper* store = IAPHelper::Instance())
        Listen(store->PurchaseCompletedEvent, &PurchaseTracking::OnPurchaseProductCompleted);
}

void PurchaseTracking::RegisterIAPEvents() {
    IAPHelper::Instance()->activeLoadingEvent = Weak(GameMaster::Instance(), &GameMaster::ActiveLoading);
}

void PurchaseTracking::OnPurchaseProductCompleted(const CompletedPurchase& purchase) {
    if (auto* offers = SpecialOfferHandler::Instance()) offers->TriggerPurchased(purchase.ProductName());
}
