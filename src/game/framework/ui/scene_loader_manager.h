#pragma once

#include <string>

#include "engine/core/task.h"
#include "game/framework/singletons/mono_singleton.h"

namespace Quendal::GameFramework::UI {

/// Loads scenes, and reports the loading to the funnel.
class SceneLoaderManager : public MonoSingleton<SceneLoaderManager> {
public:
    /// Ends at once when the scene is loaded already.
    Task<> LoadSceneByName(std::string name, bool showLoadingScreen = false);
};

}  // namespace Quendal::GameFramework::UI
