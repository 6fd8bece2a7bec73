#include "game/board/cells/hexa_base_ads.h"

#include "engine/core/log.h"
#include "game/board/chain/merge_chain.h"
#include "game/flow/game_master.h"
#include "SOUND_H"
#include "LOCK_H"

void HexaBaseADS::OnClickOpenADS() {
    constexpr int HOLD = 1000;
    StaticLock::TryExecute(Weak(this, [] { SFX("sfx_tap_hexa"); }), HOLD);
}

void HexaBaseADS::UnlockWithADS() {
    Dissolve();
    _watchedADS = true;
    if (buttonADS) buttonADS->SetActive(false);
    if (HasTileStack()) MergeChain::InteruptCheckChainNext();
}

void HexaBaseADS::UnlockFail(const std::string& error) {
    if (GameMaster* master = GameMaster::Instance()) master->ShowInfoPopup("Ad Error!", error);
    Log::Error("{}", error);
}
