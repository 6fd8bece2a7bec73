/*
 * Turns the index of a small picture into a catalogue key and lets requests for the same picture
 * share one load. The getters pass through AddCachedOperator, which settles the index and builds
 * the cache key, to Load, which starts a load only when the cache holds no valid one and then
 * attaches the callback. Release prunes that same cache, so a later request for a pruned picture
 * loads it anew.
 */
#include "game/screens/assets/game_asset_ref.h"

#include <fmt/format.h>

#include "engine/core/log.h"

const Sprite* GameAssetRef::SpriteOf(const AssetLoad& load) {
    const auto* sprite = load.Result<const Sprite*>();
    return sprite ? *sprite : nullptr;
}

std::shared_ptr<Material> GameAssetRef::GetFloorMaterial(int id) const {
    if (floorMaterials.empty()) return nullptr;
    return floorMaterials[id >= 0 && id < static_cast<int>(floorMaterials.size()) ? id : 0];
}

void GameAssetRef::Release() {
    std::erase_if(_cachedOperation, [](const auto& entry) {
        if (entry.second.IsDone()) entry.second.Release();
        return !entry.second.IsValid();
    });
}

void GameAssetRef::AddCachedOperator(const Keys& keys, int index, std::string_view prefix,
                                     const AssetLoad::Callback& callback) {
    if (keys.empty()) return;
    if (index < 0 || index >= static_cast<int>(keys.size())) {
        Log::Warning("====[AssetRef|{0}{1}]=====Index {1} is out of bound {2}. Reset to default!", prefix,
                     index, keys.size());
        // Done before the cache key is built: index 7 of 3 boosters becomes "b0" and shares the
        // entry of index 0.
        index = 0;
    }
    Load(fmt::format("{}{}", prefix, index), keys[index], callback);
}

void GameAssetRef::Load(const std::string& cacheKey, const std::string& assetKey,
                        const AssetLoad::Callback& callback) {
    // A new key gets a default load here, which the validity check then replaces.
    AssetLoad& load = _cachedOperation[cacheKey];
    if (!load.IsValid()) load = AssetCatalog::Current().LoadAsync(assetKey);
    // A copy, since the callback may release the cache.
    AssetLoad(load).OnCompleted(callback);
}
