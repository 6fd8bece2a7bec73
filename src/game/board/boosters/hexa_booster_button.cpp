/*
 * Keeps one booster button in step with the player's profile and turns a press into a purchase, a
 * visit to the shop or the use of the booster. Enabling it starts a wait for the booster table,
 * after which the lock, price and amount are drawn; from then on profile events redraw them. A
 * press passes through StaticLock to Press, which checks the state again before it acts. Using a
 * held booster does not lower the amount here.
 */
#include "game/board/boosters/hexa_booster_button.h"

#include <fmt/core.h>

#include "engine/core/waits.h"
#include "engine/ui/label.h"
#include "game/board/boosters/boosters_config.h"
#include "game/board/chain/merge_chain.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/flow/game_master.h"
#include "game/framework/ui/static_lock.h"

void HexaBoosterButton::Awake() {
    GameMaster* master = GameMaster::Instance();
    if (!master) return;
    // These events can arrive before the table is loaded. Both handlers then return at once, and
    // ShowWhenTableIsLoaded draws the current values later.
    Listen(master->GetUserProfile().OnBoosterAmountChanged, &HexaBoosterButton::UpdateButtonUI);
    Listen(master->GetUserProfile().onLevelChanged, &HexaBoosterButton::CheckUnlockBooster);
}

void HexaBoosterButton::OnEnable() {
    // Ends the wait of an earlier enabling, so that two do not run side by side.
    _waitForTable.Cancel();
    _waitForTable = Spawn(ShowWhenTableIsLoaded());
}

const BoosterConfig* HexaBoosterButton::Config() const {
    const BoostersConfig* table = BoostersConfig::Instance();
    return table ? table->GetConfig(boosterType) : nullptr;
}

Task<> HexaBoosterButton::ShowWhenTableIsLoaded() {
    co_await WaitUntil([this] { return Config() != nullptr; });
    GameMaster* master = GameMaster::Instance();
    if (!master) co_return;
    CheckUnlockBooster(master->CurrentLevel());
    UpdateButtonUI(boosterType, master->GetUserProfile().GetBoosterData(boosterType).amount);
}

void HexaBoosterButton::CheckUnlockBooster(int level) {
    if (!Config()) return;
    SetUnlockText();
    // `level` counts from 0 and UnlockLevel from 1: index 4 is displayed level 5, so it opens a
    // booster with UnlockLevel 5.
    _isUnlocked = level + 1 >= Config()->UnlockLevel;
    if (lockedGroup) lockedGroup->SetActive(!_isUnlocked);
    if (boosterAmount) boosterAmount->Object().SetActive(_isUnlocked);
}

void HexaBoosterButton::SetUnlockText() {
    if (unlockText && Config()) unlockText->SetText(fmt::format("Level {}", Config()->UnlockLevel));
}

void HexaBoosterButton::UpdateButtonUI(Cellvane::BoosterType type, int amount) {
    // The event reports changes of every kind of booster, so those of the others are passed over.
    if (type != boosterType || !Config()) return;
    if (boosterPrice) {
        boosterPrice->Object().SetActive(amount <= 0);
        boosterPrice->SetText(fmt::format("<sprite index=0> {}", Config()->Price));
    }
    if (boosterAmount) {
        // The badge follows the amount, while CheckUnlockBooster switches the label inside it. The
        // number is seen only when both are on.
        boosterAmount->Object().Parent()->SetActive(amount > 0);
        boosterAmount->SetText(std::to_string(amount));
    }
}

void HexaBoosterButton::OnBoosterPressed() {
    constexpr int HOLD = 1000;
    if (!MergeChain::IsMoving()) StaticLock::TryExecute(Weak(this, &HexaBoosterButton::Press), HOLD);
}

void HexaBoosterButton::Press() {
    // The guard calls this a moment after the tap, when the level may be over.
    const HexaGameManager* manager = HexaGameManager::Instance();
    if (!_isUnlocked || !Config() || !manager || !manager->TakesInput()) return;
    GameMaster* master = GameMaster::Instance();
    if (master && master->GetUserProfile().GetBoosterData(boosterType).amount <= 0) {
        UserProfile& profile = master->GetUserProfile();
        if (!profile.TrySpendCoins(Config()->Price)) return master->OpenShop();
        // The purchase is added to the profile first, because a finished hammer or swap takes one
        // away: the amount goes from 0 to 1 and back to 0. A player who disarms instead keeps what
        // was bought.
        profile.ChangeBoosterAmount(boosterType, 1);
    }
    onPressedEvent.Raise();
    TriggerBooster();
}

void HexaBoosterButton::TriggerBooster() {
    HexaGameManager* manager = HexaGameManager::Instance();
    if (!manager) return;
    // A refresh is used at once, while the others are only armed and wait for a target.
    boosterType == Cellvane::BoosterType::REFRESH ? manager->OnRefreshBoosterUsed()
                                                  : manager->SetCurrentBooster(boosterType);
}
