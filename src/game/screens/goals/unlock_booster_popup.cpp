/*
 * Shows a booster's name, description and icon, and grants one unit when the player claims it.
 * Init must come first, as it records the type that OnClaimPressed credits.
 */
#include "game/screens/goals/unlock_booster_popup.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/weak.h"
#include "game/flow/game_master.h"
#include "game/flow/profile/user_profile.h"
#include "game/framework/localization/localization.h"
#include "game/screens/assets/game_asset_ref.h"

using Cellvane::BoosterType;
using Quendal::GameFramework::Localized;

void UnlockBoosterPopup::Init(BoosterType type) {
    // The order must match the values of BoosterType: value 1 gives TITLE_SWAP and
    // DES_SWAP_TUTORIAL. A value past the last name makes at() throw.
    constexpr std::array NAMES = {"HAMMER", "SWAP", "REFRESH"};
    const auto kind = static_cast<int>(type);
    _boosterType = type;
    boosterName->SetText(Localized(fmt::format("TITLE_{}", NAMES.at(kind))));
    boosterDesc->SetText(Localized(fmt::format("DES_{}_TUTORIAL", NAMES.at(kind))));
    // The icon may arrive after the popup has gone, hence the weak callback.
    GameAssetRef::Shared().GetBoosterIcon(kind, Weak(this, &UnlockBoosterPopup::OnIconLoaded));
}

void UnlockBoosterPopup::OnIconLoaded(const AssetLoad& load) {
    boosterIcon->sprite = GameAssetRef::SpriteOf(load);
    boosterIcon->color = {};
    if (boosterIcon->sprite) return;
    Log::Error("Failed to load sprite");
    load.Release();
}

void UnlockBoosterPopup::OnClaimPressed() {
    Guarded([this] {
        UserProfile& profile = GameMaster::Instance()->GetUserProfile();
        profile.ChangeBoosterAmount(_boosterType, 1);
        // GoalTaskAnimController tests this flag before it offers the booster, so closing without
        // a claim leaves the offer open.
        profile.SetClaimState(static_cast<int>(_boosterType), true);
        ClosePopup(false);
    });
}
