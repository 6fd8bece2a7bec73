/*
 * Shows the reward of a won level and pays it out. Either button passes through the static lock
 * and an ad to Claim, which adds the coins, hides the popup and goes home. The ad callbacks are
 * bound weakly, since they may come after the view has gone.
 */
#include "game/screens/popups/result_view.h"

#include <string>

#include "engine/core/weak.h"
#include "game/analytics/events/analytics.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_const.h"
#include "game/flow/game_master.h"
#include "game/framework/ui/static_lock.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/screens/popups/continue_record.h"

namespace Analytics = RozovezEver::Analytics;
using Quendal::GameFramework::UI::ViewData;

void ResultView::OnDataLoaded(const ViewData& /*data*/) {
    Game* game = GetGame<Game>();
    if (!game) return;
    game->OnResultGameViewLoaded(*this);
    reachedLevelText->SetActive(game->IsReachedMaxLevel());
}

void ResultView::Start() {
    coinText->SetText(PriceText(WIN_GOLD));
    // With WIN_GOLD at 30 this shows 60, the same sum that OnClaimADSPressed pays.
    doubleCoinText->SetText(PriceText(2 * WIN_GOLD));
    tileCountText->SetText(std::to_string(HexaGameManager::Instance()->TotalScore()));
    popup->Show();
}

void ResultView::OnClaimPressed() {
    const auto claim = Weak(this, [this] { Claim(WIN_GOLD); });
    StaticLock::TryExecute(
        [claim] { GameMaster::Instance()->Ads().ShowHighestRevInterstitial(claim, "Win"); },
        GameConst::DELAY_BUTTON);
}

void ResultView::OnClaimADSPressed() {
    const auto ask = [claim = Weak(this, [this] { Claim(2 * WIN_GOLD); })] {
        Analytics::LogEventClickADS("win", "claim_double");
        GameMaster::Instance()->Ads().ShowRewardedVideo(claim, nullptr);
    };
    StaticLock::TryExecute(ask, GameConst::DELAY_BUTTON);
}

void ResultView::Claim(int coins) {
    // A paid claim hides the popup, so a later callback, say from the other button, finds it
    // hidden and adds nothing.
    if (!popup->IsVisible()) return;
    GameMaster::Instance()->GetUserProfile().AddCoins(coins);
    HideAndGoHome();
}

void ResultView::HideAndGoHome() {
    popup->Hide();
    HexaGameManager::Instance()->GoHome(false);
}
