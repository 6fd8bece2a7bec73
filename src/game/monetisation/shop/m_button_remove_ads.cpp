#include "game/monetisation/shop/m_button_remove_ads.h"

#include "engine/scene/scene_object.h"
#include "game/flow/game_master.h"
#include "game/framework/ui/static_lock.h"
#include "game/framework/ui/ui_popup_base.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/monetisation/packages/noads_system.h"
#include "game/monetisation/purchases/iap_helper.h"
#include "game/online/network/network_check.h"

using Quendal::GameFramework::IAPHelper;

void MButtonRemoveAds::Awake() {
    AdPolicy& ads = GameMaster::Instance()->Ads();
    Listen(ads.onAdsTurnedOff, [this] { Object().SetActive(false); });
    if (ads.IsAdTurnOff()) Object().SetActive(false);
}

void MButtonRemoveAds::OnRemoveAdsButtonPressed() {
    if (!IAPHelper::Instance()->IsInitialized() || !GameMaster::Instance()->Network().HasInternetConnection())
        return;
    const auto buy = [] {
        IAPHelper::Instance()->PurchaseItem(
            NoadsSystem::Instance()->ChangePackageName(ProductNames::REMOVE_ADS, false));
    };
    StaticLock::TryExecute(buy, UIPopupBase::DELAY_BUTTON);
}
