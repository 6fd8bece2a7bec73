#pragma once

#include <typeinfo>

#include "engine/scene/world.h"

namespace detail {

/// What the singleton bases remember of the manager T during a run.
template <class T>
struct SingletonState {
    Handle<T> instance;
    bool isInitialized = false;
    bool isTemporaryInstance = false;
};

/// The held instance or else the first in the scene. A destroyed one counts as none.
template <class T>
T* FindSingleton() {
    Handle<T>& instance = PerRun<SingletonState<T>>().instance;
    if (!instance) instance = World::Current().Find<T>();
    return instance.Get();
}

/// Warns that the scene lacks a manager, and makes the object for a temporary one.
SceneObject& CreateSingletonObject(const std::type_info& manager);
void WarnOfSecondInstance(const std::type_info& manager);

}  // namespace detail
