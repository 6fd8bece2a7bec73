#include "game/scenes/startup_scene.h"

#include "engine/scene/scene_object.h"
#include "game/flow/boot.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"
#include "game/flow/lives/heart_system.h"
#include "game/framework/singletons/global_services.h"
#include "game/online/network/network_check.h"

namespace {

SceneObject& CreateServiceObject(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.Add<GlobalServices>();
    return object;
}

void AddFramework(SceneObject& object) {
    object.Add<AssetCatalogDummy>();
}

void AddGameMaster(SceneObject& object) {
    object.Add<HeartSystem>();
    auto& master = object.Add<GameMaster>();
    master.developer = object.Add<DeveloperMode>();
    master.network = object.Add<NetworkCheck>();
}

void AddBoot(SceneObject& object) {
    object.Add<Boot>().mainGame = object.Add<Game>();
}

}  // namespace

void BuildStartupScene() {
    AddFramework(CreateServiceObject("Framework"));
    AddGameMaster(CreateServiceObject("GameMaster"));
    AddBoot(CreateServiceObject("Boot"));
}
