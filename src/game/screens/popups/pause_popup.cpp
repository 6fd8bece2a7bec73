/*
 * Handles retry and quit, both through LeaveAttempt, which passes the departure to the
 * interstitial and closes the popups. Update closes the popup by itself once play has ended.
 */
#include "game/screens/popups/pause_popup.h"

#include <utility>

#include "game/board/play/hexa_game_manager.h"
#include "game/flow/game_master.h"
#include "game/flow/lives/heart_system.h"
#include "game/monetisation/ads/ad_policy.h"

void PausePopup::OnRetryButtonPressed() {
    Guarded([this] {
        // RetryLevel later takes one heart; asking for two here leaves one for the new attempt.
        if (HeartSystem::Instance()->CheckAndShowPopup(2, 0)) areYouSurePopup->Show();
    });
}

void PausePopup::RetryLevel() {
    LeaveAttempt("PauseRetry", [] {
        HexaGameManager& manager = *HexaGameManager::Instance();
        manager.LogLevelFinish("lose", "retry");
        HeartSystem::Instance()->SubtractHeart(1);
        manager.RetryLevel();
    });
}

void PausePopup::OnQuitButtonPressed() {
    LeaveAttempt("GoHome", [] { HexaGameManager::Instance()->GoHome(true); });
}

void PausePopup::LeaveAttempt(const char* location, Action leave) {
    Guarded([this, location, leave = std::move(leave)] {
        // Checked when the guarded action runs, not at the press. If the level has ended, no heart
        // is taken, yet both popups still close.
        if (HexaGameManager::Instance()->IsPlaying())
            GameMaster::Instance()->Ads().ShowHighestRevInterstitial(leave, location);
        areYouSurePopup->Hide();
        ClosePopup(false);
    });
}

void PausePopup::Update() {
    // Tiles that were still in the air can end the level behind the popup.
    if (Popup()->IsVisible() && !HexaGameManager::Instance()->IsPlaying()) ClosePopup(false);
}
