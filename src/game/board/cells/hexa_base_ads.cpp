/*
 * Opens a closed cell by way of a rewarded ad: a click passes StaticLock to ShowAd, which hands
 * over one callback for success and one for failure. Success makes the cell active for good;
 * failure shows the error and leaves the cell and its button as they were.
 */
#include "game/board/cells/hexa_base_ads.h"

#include "engine/core/log.h"
#include "game/analytics/events/analytics.h"
#include "game/board/chain/merge_chain.h"
#include "game/flow/game_master.h"
#include "game/framework/sound/sound_helper.h"
#include "game/framework/ui/static_lock.h"
#include "game/monetisation/ads/ad_policy.h"

void HexaBaseADS::OnClickOpenADS() {
    constexpr int HOLD = 1000;
    StaticLock::TryExecute(Weak(this, &HexaBaseADS::ShowAd), HOLD);
}

void HexaBaseADS::ShowAd() {
    SoundHelper::Instance().PlaySfx(SoundNames::SFX_TAP_STACK);
    RozovezEver::Analytics::LogEventClickADS("rewarded", "tile_ADS");
    if (GameMaster* master = GameMaster::Instance())
        master->Ads().ShowRewardedVideo(Weak(this, &HexaBaseADS::UnlockWithADS),
                                        Weak(this, &HexaBaseADS::UnlockFail));
}

void HexaBaseADS::UnlockWithADS() {
    Dissolve();
    _watchedADS = true;
    if (buttonADS) buttonADS->SetActive(false);
    // Comes after `_watchedADS` is set, so the cell is already active when the chain is told of
    // its stack.
    if (HasTileStack()) MergeChain::InteruptCheckChainNext();
}

void HexaBaseADS::UnlockFail(const std::string& error) {
    if (GameMaster* master = GameMaster::Instance()) master->ShowInfoPopup("Ad Error!", error);
    Log::Error("{}", error);
}
