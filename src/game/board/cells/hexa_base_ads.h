#pragma once

#include <string>

#include "game/board/cells/hexa_base_tile.h"

/// A cell that stays closed until the player has watched a rewarded ad from it.
class HexaBaseADS : public HexaBaseTile {
public:
    bool IsActive() const override { return _watchedADS; }

    void OnClickOpenADS();
    void UnlockWithADS();
    void UnlockFail(const std::string& error);

    Handle<SceneObject> buttonADS;

private:
    void ShowAd();

    bool _watchedADS = false;
};
