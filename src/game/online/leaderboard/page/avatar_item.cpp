/*
 * Puts a loaded sprite on an avatar picture, passes clicks to the action given to Init, and marks
 * the player's current choice.
 */
#include "game/online/leaderboard/page/avatar_item.h"

#include "engine/core/log.h"
#include "game/flow/game_master.h"
#include "game/screens/assets/game_asset_ref.h"

void AvatarItem::AvatarLoaded(const AssetLoad& handle) {
    const Sprite* sprite = GameAssetRef::SpriteOf(handle);
    if (!sprite) return Log::Error("..Sprite load failed.");
    avatarImg->sprite = sprite;
    avatarImg->color = Color();
}

void AvatarItem::OnClickAvatarItem() const {
    if (_onClickAction) _onClickAction();
}

void AvatarItem::RefreshIconCheck() const {
    // Compared only when called, so the mark stays until the next call.
    if (iconCheck) iconCheck->SetActive(_avatarId == GameMaster::Instance()->GetUserProfile().UserAvatar());
}
