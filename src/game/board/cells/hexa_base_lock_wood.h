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
    /// Less the hits that are coming: the clears that have begun beside it, and the blow on its way down.
    HexaBaseData LandedState(int landedTileScore) override;
    std::optional<HexaBaseType> Goal() const override { return HexaBaseType::WOOD; }

    void Awake() override;

    /// One for each hit that is left; the last goes first.
    std::vector<Handle<SceneObject>> lockPieces;
    Handle<ParticleSystem> smokeParticle;

protected:
    virtual const char* HitSound() const { return "BreakWood"; }

private:
    /// Whether a clear on `cell` hits this lock; with null, a hammer blow on it does.
    bool IsHitBy(const HexaBaseTile* cell) const { return !cell || IsNeighbour(cell); }
    void ShowPieces();
};
