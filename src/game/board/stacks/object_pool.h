#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

class HexaTile;
class ParticleSystem;

/// Keeps tiles and match effects for reuse, and knows which cleared tiles have yet to score.
class ObjectPool : public SingletonMonoNoAutoGen<ObjectPool> {
public:
    /// An idle tile, which stays idle until it is given another parent.
    HexaTile& GetTile();
    /// An effect that is not playing.
    ParticleSystem& GetVFXMatch();
    bool IsInPool(const SceneObject& object) const { return object.Parent() == _shelf.Get(); }
    /// Destroys the idle tiles.
    void ClearTilePool();

    /// The tile has been cleared, and counts as in flight until it is returned.
    void NoteLeaving(HexaTile& tile);
    void Return(HexaTile& tile);
    int TilesInFlight() const;
    /// Ends all flights; they score nothing.
    void RecallTiles();

    void Awake() override;
    /// Applies the player's switches for symbols and counts.
    void Start() override;

    ObjectTemplate hexaTilePref;
    ObjectTemplate vfxMatchPref;

private:
    /// The inactive parent of the idle tiles.
    Handle<SceneObject> _shelf;
    std::vector<Handle<HexaTile>> _leaving;
    std::vector<Handle<ParticleSystem>> _vfxMatchPool;
};
