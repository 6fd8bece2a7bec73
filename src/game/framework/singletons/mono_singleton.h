#pragma once

#include "game/framework/singletons/singleton_support.h"

/// The base of a manager that is found or else created, and survives scene loads. A second one destroys
/// itself: a manager that overrides Awake calls this one first, and goes on only if it IsAlive().
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        if (T* found = detail::FindSingleton<T>()) return *found;
        isTemporaryInstance() = true;
        T& made = detail::CreateSingletonObject(typeid(T)).template Add<T>();
        State().instance = made;
        return made;
    }

    /// Whether Instance() has had to create the manager.
    static bool& isTemporaryInstance() { return State().isTemporaryInstance; }

    /// Runs once, on the first instance.
    virtual void InitSingleTon() {}

    void Awake() override {
        auto& state = State();
        if (!state.instance) state.instance = static_cast<T*>(this);
        if (state.instance.Get() != this) {
            detail::WarnOfSecondInstance(typeid(*this));
            DestroyImmediate();
        } else if (!std::exchange(state.isInitialized, true)) {
            if (!Object().Parent()) Object().MarkPersistent();
            InitSingleTon();
        }
    }

    void OnApplicationQuit() override { State().instance = nullptr; }

private:
    static detail::SingletonState<T>& State() { return PerRun<detail::SingletonState<T>>(); }
};
