#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/asset_pack.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/asset_catalog.h"

/// The catalogue keys of the game's small pictures, each loaded once and kept until Release. A callback is
/// given the finished load, whose result is a `const Sprite*`. An index out of range gives the first, with a
/// warning.
class GameAssetRef {
public:
    using Keys = std::vector<std::string>;

    /// The game's own set, which the scenes fill.
    static GameAssetRef& Shared() { return PerRun<GameAssetRef>(); }
    /// The picture of a load, or null when it failed.
    static const Sprite* SpriteOf(const AssetLoad& load);

    void GetBoosterIcon(int index, const AssetLoad::Callback& callback) {
        AddCachedOperator(boosterIcons, index, "b", callback);
    }
    void GetAvatarIcon(int index, const AssetLoad::Callback& callback) {
        AddCachedOperator(avatars, index, "a", callback);
    }
    void GetHintIcon(int index, const AssetLoad::Callback& callback) {
        AddCachedOperator(hints, index, "hint_", callback);
    }
    void GetLanguageSpriteOn(int index, const AssetLoad::Callback& callback) {
        AddCachedOperator(langOnIcons, index, "l_On", callback);
    }
    void GetLanguageSpriteOff(int index, const AssetLoad::Callback& callback) {
        AddCachedOperator(langOffIcons, index, "l_Off", callback);
    }
    void GetGoldIcon(const AssetLoad::Callback& callback) { Load("g", goldIcon, callback); }

    /// The first for an id out of range, and null when there are none.
    std::shared_ptr<Material> GetFloorMaterial(int id) const;
    const std::vector<std::shared_ptr<Material>>& OutlineMaterials() const { return outlineMats; }

    /// Gives up all that has loaded; what is still loading stays.
    void Release();

    std::string goldIcon;
    Keys boosterIcons, avatars, hints, langOnIcons, langOffIcons;
    std::vector<std::shared_ptr<Material>> floorMaterials, outlineMats;

private:
    void AddCachedOperator(const Keys& keys, int index, std::string_view prefix,
                           const AssetLoad::Callback& callback);
    void Load(const std::string& cacheKey, const std::string& assetKey, const AssetLoad::Callback& callback);

    std::map<std::string, AssetLoad> _cachedOperation;
};
