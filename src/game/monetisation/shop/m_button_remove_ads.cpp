#include "game/monetisation/shop/m_button_remove_ads.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "game/flow/game_master.h"
#include "game/framework/ui/static_lock.h"
#include "game/framework/ui/ui_popup_base.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/monetisation/packages/noads_system.h"
#include "game/monetisation/purchases/iap_helper.h"
#include "game/online/network/network_check.h"

using Quendal::GameFramework::IAPHelper;

namespace {

/// The name under which the removal of ads is sold now.
std::string Product() {
    return NoadsSystem::Instance()->ChangePackageName(ProductNames::REMOVE_ADS, false);
}

}  // namespace

void MButtonRemoveAds::Awake() {
    AdPolicy& ads = GameMaster::Instance()->Ads();
    Listen(ads.onAdsTurnedOff, [this] { Object().SetActive(false); });
    // A product that the package table does not know is not sold, so its button would do nothing.
    if (ads.IsAdTurnOff() || !IAPHelper::Instance()->KnowsContents(Product())) Object().SetActive(false);
}

void MButtonRemoveAds::OnRemoveAdsButtonPressed() {
    if (!IAPHelper::Instance()->IsInitialized() || !GameMaster::Instance()->Network().HasInternetConnection())
        return;
    StaticLock::TryExecute([] { IAPHelper::Instance()->PurchaseItem(Product()); }, UIPopupBase::DELAY_BUTTON);
}
