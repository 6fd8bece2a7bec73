#pragma once

#include "game/framework/singletons/singleton_support.h"

/// The base of a manager that a scene must hold.
template <class T>
class SingletonMonoNoAutoGen : public Component {
public:
    /// Null when no scene holds one, and once the application has quit: in OnDestroy, that is, but not yet in
    /// OnApplicationQuit, where managers still save through one another.
    static T* Instance() { return Runtime::Current().IsQuitting() ? nullptr : detail::FindSingleton<T>(); }

    /// Whether an instance has been found and is still there.
    static bool IsInstanceValid() { return static_cast<bool>(PerRun<detail::SingletonState<T>>().instance); }
};
