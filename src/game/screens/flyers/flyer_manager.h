#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/framework/singletons/non_persistent_singleton.h"
#include "game/framework/utils/scene_object_pool.h"
#include "game/screens/flyers/flyer_item.h"

struct FlyerTemplate {
    /// Its root has a RectTransform and a FlyerItem.
    ObjectTemplate objectTemplate;
    /// The manager's own object when there is none.
    Handle<SceneObject> parent;
    int defaultSize = 5;
};

/// Launches rewards as pooled flyers. Each share of a launch arrives exactly once: at the latest when the
/// application is paused or the manager is destroyed.
class FlyerManager : public NonPersistentSingleton<FlyerManager> {
public:
    void Initialize();
    /// Splits the amount over at most `maxFlyers` flyers, and answers how many. After 0, nothing arrives.
    int SpawnAt(Vec3 fromPos, Vec3 toPos, int flyerType, int totalAmount, int maxFlyers,
                FlyerItem::Arrival reachDestinationCallback, int delayTimerInMiliSeconds);
    /// Makes every share arrive now, whether it has left or not.
    void LandAll();
    void ReturnFlyer(FlyerItem& item, int flyerType);
    /// -1 for a type without a pool.
    int GetActiveCount(int flyerType) const;

    void Start() override { Initialize(); }
    void OnDestroy() override { LandAll(); }
    void OnApplicationPause(bool paused) override;

    /// Indexed by flyer type.
    std::vector<FlyerTemplate> flyerTemplates;

private:
    struct Launch {
        Vec3 from, to;
        int type, total, share, flyersLeft, amountLeft, delay;
        FlyerItem::Arrival arrive;
    };

    Task<> RunLauncher(std::shared_ptr<Launch> launch);
    bool HasPool(int type) const { return type >= 0 && type < static_cast<int>(_flyersPool.size()); }

    std::deque<Quendal::GameFramework::SceneObjectPool> _flyersPool;
    std::vector<std::shared_ptr<Launch>> _launches;
};
