#pragma once

#include "game/framework/singletons/singleton_support.h"

/// The base of a manager that is found or else created, and goes with its scene. A second one destroys
/// itself without a word.
template <class T>
class NonPersistentSingleton : public Component {
public:
    static T& Instance() {
        if (T* found = detail::FindSingleton<T>()) return *found;
        T& made = detail::CreateSingletonObject(typeid(T)).template Add<T>();
        Held() = made;
        return made;
    }

    void Awake() override {
        if (!Held()) Held() = static_cast<T*>(this);
        if (Held().Get() != this) DestroyImmediate();
    }

    void OnApplicationQuit() override { Held() = nullptr; }

private:
    static Handle<T>& Held() { return PerRun<detail::SingletonState<T>>().instance; }
};
