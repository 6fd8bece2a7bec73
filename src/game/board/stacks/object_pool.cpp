/*
 * Hands out tiles from the children of an inactive shelf object, so that lying on the shelf is
 * what makes a tile idle. Awake makes the shelf, and has to run before a tile is asked for or
 * returned. Cleared tiles are listed as leaving until Return strikes them off, and RecallTiles
 * goes through that list to end their flights.
 */
#include "game/board/stacks/object_pool.h"

#include <algorithm>
#include <utility>

#include "engine/animation/particle_system.h"
#include "engine/storage/preferences.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/stacks/hexa_tile.h"
#include "game/flow/game_const.h"

void ObjectPool::Awake() {
    _shelf = Object().AddChild("IdleTiles");
    _shelf->SetActive(false);
}

void ObjectPool::Start() {
    const auto isOn = [mask = Preferences::GetInt("ToggleMask")](int toggle) {
        return (mask >> toggle & 1) != 0;
    };
    if (hexaTilePref) GetTile().SetActiveIcons(isOn(GameConst::IDToggleColorBlind));
    HexaBaseTile::showTopTileCount() = isOn(GameConst::IDToggleShowNumber);
}

HexaTile& ObjectPool::GetTile() {
    if (_shelf->Children().empty()) Instantiate(hexaTilePref, _shelf.Get());
    // The tile is not taken off the shelf here, so a second call before it gets a new parent
    // returns the same one.
    return *_shelf->Children().back()->Get<HexaTile>();
}

ParticleSystem& ObjectPool::GetVFXMatch() {
    for (const auto& effect : _vfxMatchPool) {
        if (effect && !effect->IsPlaying()) return *effect;
    }
    return *_vfxMatchPool.emplace_back(Instantiate(vfxMatchPref, &Object()).Get<ParticleSystem>());
}

void ObjectPool::ClearTilePool() {
    while (!_shelf->Children().empty()) _shelf->Children().back()->DestroyImmediate();
}

void ObjectPool::NoteLeaving(HexaTile& tile) {
    _leaving.emplace_back(tile);
}

void ObjectPool::Return(HexaTile& tile) {
    std::erase(_leaving, Handle(tile));
    tile.Object().SetParent(_shelf.Get());
    tile.Object().SetLocalPosition(Vec3(0));
}

void ObjectPool::RecallTiles() {
    // The list is emptied first, because ReturnTile leads back to Return, which erases from it
    // during the loop.
    for (const auto& tile : std::exchange(_leaving, {})) {
        if (tile) tile->ReturnTile();
    }
}
