#pragma once

#include <vector>

#include "game/board/cells/hexa_base_tile.h"

class ParticleSystem;

/// A cell that stays closed until it has taken its count of hits: clears beside it, or hammer blows. Opening
/// it is a point of the wood goal.
class HexaBaseLockWood : public HexaBaseTile {
public:
    /// The cell never needs fewer hits than it shows pieces.
    void Init(const HexaBaseData& newData) override;
    void Reload(const HexaBaseData& oldData) override;
    bool IsActive() const override { return data.C <= 0; }
    bool IsBreakable() const override { return data.C > 0; }
    void UnlockTileBase() override;
    void CheckAndUnlockBase(HexaBaseTile* destroyedBaseTile) override;

    void Awake() override;

    /// One for each hit that is left; the last goes first.
    std::vector<Handle<SceneObject>> lockPieces;
    Handle<ParticleSystem> smokeParticle;

protected:
    virtual HexaBaseType Goal() const { return HexaBaseType::WOOD; }
    virtual const char* HitSound() const { return "BreakWood"; }

private:
    void ShowPieces();
};
