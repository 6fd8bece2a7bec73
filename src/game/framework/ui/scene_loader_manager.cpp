/*
 * Requests a scene and checks at the end of each frame until it is loaded, logging one event
 * before the wait and one after; a scene already loaded logs neither.
 */
#include "game/framework/ui/scene_loader_manager.h"

#include "engine/core/waits.h"
#include "engine/scene/world.h"
#include "game/framework/analytics/analytics_helper.h"

namespace Quendal::GameFramework::UI {

// The name is taken by value because the task outlives the call and reads it again while waiting.
Task<> SceneLoaderManager::LoadSceneByName(std::string name, bool /*showLoadingScreen*/) {
    World& world = World::Current();
    if (world.IsLoaded(name)) co_return;
    world.RequestScene(name);
    AnalyticsHelper::LogEventLoadGameplayStart();
    co_await WaitAtEndOfFrameUntil([&] { return world.IsLoaded(name); });
    AnalyticsHelper::LogEventLoadGameplayFinish();
}

}  // namespace Quendal::GameFramework::UI
