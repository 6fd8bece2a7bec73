/*
 * Puts the components for ads, purchases and offers on one object and links them, storing in the
 * game master those that it must reach. The store gets its handler here, and its logging follows
 * an install setting.
 */
#include "game/scenes/monetisation_setup.h"

#include "engine/scene/scene_object.h"
#include "engine/storage/install_settings.h"
#include "game/flow/game_master.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/monetisation/ads/ad_wrapper.h"
#include "game/monetisation/offers/offer_gates.h"
#include "game/monetisation/offers/special_offer_handler.h"
#include "game/monetisation/packages/noads_system.h"
#include "game/monetisation/packages/packages_handler.h"
#include "game/monetisation/purchases/game_iap_handler.h"
#include "game/monetisation/purchases/iap_helper.h"
#include "game/monetisation/purchases/purchase_tracking.h"

void AddMonetisation(SceneObject& object, GameMaster& master) {
    object.Add<Quendal::GameFramework::AdWrapper>();
    master.ads = object.Add<AdPolicy>();

    auto& store = object.Add<Quendal::GameFramework::IAPHelper>();
    store.handler = object.Add<RozovezEver::GameIAPHandler>();
    store.enable_log = InstallSettings::Flag("logServices");
    master.purchases = object.Add<PurchaseTracking>();
    // Reads back the pointer set just above, so the two lines must keep their order.
    master.purchases->android_IAP_ID = "at_purchase";

    object.Add<PackagesHandler>();
    object.Add<NoadsSystem>();
    // The right side of an assignment runs first, so TopOffersHandler joins the object before
    // SpecialOfferHandler.
    object.Add<SpecialOfferHandler>().topOffersHandler = object.Add<TopOffersHandler>();
    master.offers = object.Add<OfferGates>();
}
