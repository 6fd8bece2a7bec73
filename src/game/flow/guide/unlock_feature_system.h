#pragma once

#include <map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/asset_pack.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "game/framework/singletons/mono_singleton.h"

struct NewFeatureData {
    /// The displayed level that introduces the feature.
    int levelUnlock = 0;
};

struct NewFeatureConfig {
    std::vector<NewFeatureData> newFeatureDatas;
};

/// Knows which levels introduce a feature.
class UnlockFeatureSystem : public MonoSingleton<UnlockFeatureSystem> {
public:
    void Awake() override;

    NewFeatureConfig config;
    /// The index of a feature's picture by its displayed level. Of two features of one level, the first
    /// counts.
    std::map<int, int> newFeatureConfig;
};

/// Shows the picture of the feature that the player's level introduces.
class UnlockPopup : public Component {
public:
    void Start() override;

    std::vector<const Sprite*> sprites;
    Handle<Image> image;
};
