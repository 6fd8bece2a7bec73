#pragma once

#include "game/board/cells/hexa_base_lock_wood.h"

/// A lock like wood that holds a frozen stack, and counts towards the ice goal.
class HexaBaseLockIce : public HexaBaseLockWood {
public:
    void Init(const HexaBaseData& newData) override;
    void Reload(const HexaBaseData& oldData) override;

    /// Stretches the ice to the height of the stack in it.
    void SetIceScale();

    std::optional<HexaBaseType> Goal() const override { return HexaBaseType::ICE; }

    /// One tile high at scale 1.
    Handle<SceneObject> iceGroupTrans;

protected:
    const char* HitSound() const override { return "BreakIce"; }
};
