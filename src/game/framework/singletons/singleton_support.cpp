/*
 * Holds the part of the singleton helpers that needs no template: the bases pass typeid(T), which
 * serves here only to name the manager in warnings and its object.
 */
#include "game/framework/singletons/singleton_support.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

SceneObject& detail::CreateSingletonObject(const std::type_info& manager) {
    Log::Warning("No instance of {}, a temporary one is created.", FullTypeName(manager));
    return SceneObject::Create("Singleton of " + ShortTypeName(manager));
}

void detail::WarnOfSecondInstance(const std::type_info& manager) {
    Log::Warning("Another instance of {} is already exist! Destroying self...", FullTypeName(manager));
}
