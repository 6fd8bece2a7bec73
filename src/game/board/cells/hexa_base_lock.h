#pragma once

#include "game/board/cells/hexa_base_tile.h"

class ParticleSystem;

/// A cell that stays closed until the tile score reaches its count.
class HexaBaseLock : public HexaBaseTile {
public:
    void Init(const HexaBaseData& newData) override;
    /// Opens at once when the saved score has reached the count.
    void Reload(const HexaBaseData& oldData) override;
    bool IsActive() const override { return _isUnlocked; }
    void UnlockTileBase() override;
    HexaBaseData LandedState(int landedTileScore) override;

    void CheckAndUnlockScore(int score);

    void Awake() override;

    Handle<SceneObject> lockIcon;
    Handle<ParticleSystem> unlockParticle;

private:
    bool OpensAt(int score) const { return score >= data.C; }

    bool _isUnlocked = false;
};
