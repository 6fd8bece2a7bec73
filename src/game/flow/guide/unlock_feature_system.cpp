/*
 * Turns the configured features into a map from level to picture index, which the popup reads to
 * choose its sprite.
 */
#include "game/flow/guide/unlock_feature_system.h"

#include "game/flow/game_master.h"
#include "game/framework/utils/common_utils.h"

namespace CommonUtils = Quendal::GameFramework::CommonUtils;

void UnlockFeatureSystem::Awake() {
    MonoSingleton::Awake();
    for (const NewFeatureData& feature : config.newFeatureDatas)
        newFeatureConfig.try_emplace(feature.levelUnlock, newFeatureConfig.size());
}

void UnlockPopup::Start() {
    const auto& features = UnlockFeatureSystem::Instance().newFeatureConfig;
    const auto feature = features.find(GameMaster::Instance()->DisplayLevel());
    if (feature != features.end() && CommonUtils::IsIndexValid(feature->second, sprites))
        image->sprite = sprites[feature->second];
}
