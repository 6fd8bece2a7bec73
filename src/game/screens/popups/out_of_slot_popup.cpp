/*
 * Fills the popup of a level lost for want of slots and carries out the player's choice.
 * SetUpPopup must run first, since it makes the record that the revive price is read from. The
 * record starts as a give-up; a revive or a retry overwrites that type just before it acts, and
 * OnDestroy sends whatever the record holds by then.
 */
#include "game/screens/popups/out_of_slot_popup.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/weak.h"
#include "engine/scene/scene_object.h"
#include "game/analytics/events/analytics.h"
#include "game/board/play/attempt_counters.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/flow/game_master.h"
#include "game/flow/lives/heart_system.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/screens/popups/continue_record.h"

namespace Analytics = RozovezEver::Analytics;
using RozovezEver::ContinueGameType;
using RozovezEver::FailReason;

namespace {

constexpr std::array REVIVE_PRICES = {300, 350, 400, 500};
constexpr int RELEASED_STACKS = 4;
/// How long the buttons that may lead to an ad hold the guard, in milliseconds.
constexpr int LONG_HOLD = 1000;

}  // namespace

void OutOfSlotPopup::SetUpPopup(int tilesNeeded, int woodNeeded, int iceNeeded, int lostCount) {
    HexaGameManager::Instance()->LogLevelFinish("lose", "outOfSlot");
    // Must come before the price label is set, because GetRevivePrice reads retryCount from this
    // record.
    _continuedParams = MakeContinueRecord(FailReason::OutOfSlot, ContinueGameType::GIVE_UP, lostCount);
    _isSetUp = true;
    SetActiveScores(*textTilesNeeded, tilesNeeded);
    SetActiveScores(*textWoodNeeded, woodNeeded);
    SetActiveScores(*textIceNeeded, iceNeeded);
    textPrice->SetText(PriceText(GetRevivePrice()));
}

int OutOfSlotPopup::GetRevivePrice() const {
    // Earlier losses pick the price, and the clamp keeps further ones on the last entry: 0 gives
    // 300, 2 gives 400 and 7 gives 500.
    return REVIVE_PRICES[std::clamp<int>(_continuedParams.retryCount, 0, REVIVE_PRICES.size() - 1)];
}

void OutOfSlotPopup::SetActiveScores(Label& scoreText, int scoreNeeded) {
    scoreText.SetText(std::to_string(scoreNeeded));
    scoreText.Object().Parent()->SetActive(scoreNeeded > 0);
}

void OutOfSlotPopup::OnPlayOnPressed() {
    Guarded([this] {
        GameMaster& master = *GameMaster::Instance();
        // Too few coins open the shop and skip the rest, so the record stays a give-up.
        if (!master.GetUserProfile().TrySpendCoins(GetRevivePrice())) return master.OpenShop();
        _continuedParams.type = ContinueGameType::REVIVE_COIN;
        PlayOn();
    });
}

void OutOfSlotPopup::OnADSPlayOnPressed() {
    // Runs when the ad grants its reward, perhaps after the popup has gone, hence the weak
    // binding.
    const auto reward = Weak(this, [this] {
        _continuedParams.type = ContinueGameType::REVIVE_ADS;
        PlayOn();
    });
    const auto ask = [reward] {
        Analytics::LogEventClickADS("rewarded", "revive");
        GameMaster::Instance()->Ads().ShowRewardedVideo(reward, nullptr);
    };
    Guarded(ask, LONG_HOLD);
}

void OutOfSlotPopup::PlayOn() {
    HexaGameManager::Instance()->ReleaseRandomStacks(RELEASED_STACKS);
    HideAllPopups();
    HeartSystem::Instance()->AddHeart(1);
}

void OutOfSlotPopup::OnRetryButtonPressed() {
    const auto retry = [this] {
        // Without the heart the record keeps its type and no ad is asked for.
        if (!HeartSystem::Instance()->CheckAndShowPopup(1, 0)) return;
        _continuedParams.type = ContinueGameType::RETRY;
        RetryLevel();
    };
    Guarded(retry, LONG_HOLD);
}

void OutOfSlotPopup::RetryLevel() {
    const auto retry = [this] {
        HexaGameManager::Instance()->RetryLevel();
        HideAllPopups();
    };
    GameMaster::Instance()->Ads().ShowHighestRevInterstitial(retry, "LoseRetry");
}

void OutOfSlotPopup::OnButtonClosedPressed() {
    Guarded([this] { areYouSureHeart->Show(); });
}

void OutOfSlotPopup::GoHome() {
    const auto leave = [this] {
        HexaGameManager::Instance()->GoHome(true);
        AttemptCounters::LostCount.Set(0);
        HideAllPopups();
    };
    Guarded([leave] { GameMaster::Instance()->Ads().ShowHighestRevInterstitial(leave, "Quit"); }, LONG_HOLD);
}

void OutOfSlotPopup::HideAllPopups() {
    areYouSureHeart->Hide();
    ClosePopup(false);
}

void OutOfSlotPopup::OnDestroy() {
    // A popup that was never set up has no record to send.
    if (_isSetUp) Analytics::LogEventContinueEndgame(_continuedParams);
}
