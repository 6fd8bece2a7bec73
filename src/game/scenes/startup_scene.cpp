#include "game/scenes/startup_scene.h"

#include "engine/scene/scene_object.h"
#include "game/framework/singletons/global_services.h"

namespace {

SceneObject& CreateServiceObject(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.Add<GlobalServices>();
    return object;
}

void AddFramework(SceneObject& object) {
    object.Add<AssetCatalogDummy>();
}

}  // namespace

void BuildStartupScene() {
    AddFramework(CreateServiceObject("Framework"));
}
