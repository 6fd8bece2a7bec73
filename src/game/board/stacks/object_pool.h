#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

class HexaTile;
class ParticleSystem;

/// Keeps tiles and match effects for reuse, and calls back the cleared tiles that are still on their way.
class ObjectPool : public SingletonMonoNoAutoGen<ObjectPool> {
public:
    /// An idle tile, which stays idle until it is given another parent.
    HexaTile& GetTile();
    /// An effect that is not playing.
    ParticleSystem& GetVFXMatch();
    bool IsInPool(const SceneObject& object) const { return object.Parent() == _shelf.Get(); }
    /// Destroys the idle tiles.
    void ClearTilePool();

    /// The tile has been cleared, and is on its way until it is returned.
    void NoteLeaving(HexaTile& tile);
    void Return(HexaTile& tile);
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
