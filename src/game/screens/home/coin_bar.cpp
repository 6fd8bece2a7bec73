/*
 * Shows the player's coins and opens the shop from its add button. While enabled, the bar listens
 * to the profile: a changed amount updates the text and plays the effects, while a replaced
 * profile updates the text alone.
 */
#include "game/screens/home/coin_bar.h"

#include <fmt/format.h>

#include "engine/core/weak.h"
#include "engine/scene/world.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/flow/game_const.h"
#include "game/flow/game_master.h"
#include "game/flow/profile/user_profile.h"
#include "game/framework/ui/static_lock.h"

void CoinBar::UpdateCoinText(int value) {
    // The pattern is known only at run time, so fmt checks it here and throws if it is malformed.
    if (txtCoin) txtCoin->SetText(fmt::format(fmt::runtime(format), value));
}

void CoinBar::OnCoinChange(int value) {
    UpdateCoinText(value);
    if (animator) animator->SetTrigger("tick");
    if (hitParticle) hitParticle->Play();
}

void CoinBar::OnButtonAddPressed() const {
    if (isInGame && HexaTileMoveController::IsMoving()) return;
    StaticLock::TryExecute(Weak(GameMaster::Instance(), &GameMaster::OpenShop), GameConst::DELAY_BUTTON);
}

void CoinBar::OnVfxLoadDone(const AssetLoad& handle) {
    const auto* effect = handle.Result<ObjectTemplate>();
    // Without a "Hit" object hitParticle is left as it was, and OnCoinChange tests it before
    // playing.
    const SceneObject* hit = effect ? Instantiate(*effect, &Object()).FindDescendant("Hit") : nullptr;
    if (hit) hitParticle = hit->Get<ParticleSystem>();
}

void CoinBar::OnEnable() {
    GameMaster* master = GameMaster::Instance();
    if (!master) return;
    UserProfile& profile = master->GetUserProfile();
    const auto show = [this, &profile] { UpdateCoinText(profile.InGameCurrency()); };
    ListenWhileEnabled(profile.InGameCurrencyChanged, &CoinBar::OnCoinChange);
    ListenWhileEnabled(profile.onReplaced, show);
    // Changes made while the bar was disabled were not heard, so the current amount is read once
    // now.
    show();
}
