#include "game/scenes/application.h"

#include "engine/scene/world.h"
#include "game/scenes/startup_scene.h"

void StartApplication() {
    World& world = World::Current();
    world.RegisterScene("PreloadGlobalServices", BuildStartupScene);
    world.LoadScene("PreloadGlobalServices");
}
