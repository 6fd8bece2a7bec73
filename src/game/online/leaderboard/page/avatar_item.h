#pragma once

#include <utility>

#include "engine/scene/asset_catalog.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

/// A player's picture, which may also be one to choose from.
class AvatarItem : public Component {
public:
    /// A load that has failed leaves the picture as it is.
    void AvatarLoaded(const AssetLoad& handle);

    void Init(Action action) { _onClickAction = std::move(action); }
    void SetAvatarId(int id) { _avatarId = id; }
    void OnClickAvatarItem() const;
    /// Shows the check mark if this is the player's own avatar.
    void RefreshIconCheck() const;

    Handle<Image> avatarImg;
    Handle<SceneObject> iconCheck;

private:
    Action _onClickAction;
    int _avatarId = 0;
};
