/*
 * A waking object without a parent is made persistent, then claims its name in a table kept per
 * run; if the name is taken, it is destroyed.
 */
#include "game/framework/singletons/global_services.h"

#include <map>
#include <string>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace {

struct ServiceObjects {
    std::map<std::string, Handle<SceneObject>> cache;
};

}  // namespace

void GlobalServices::Awake() {
    SceneObject& object = Object();
    if (!object.Parent()) object.MarkPersistent();
    if (!PerRun<ServiceObjects>().cache.try_emplace(object.name, object).second) object.DestroyImmediate();
}
