#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/weak.h"

class SceneObject;

/// Behaviour attached to a scene object. Override the hooks that you need, as public members; a component
/// costs nothing per frame unless it overrides a per-frame hook.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// The object that carries this component. Not available in the constructor: use Awake.
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, awake, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _live; }

    /// Destroys this component alone, at once.
    void DestroyImmediate();

    /// Subscribes a member function or a lambda until this component is destroyed.
    template <class Callable, class... Args>
    void Listen(Event<Args...>& event, Callable callable) {
        Keep(_subscriptions, event.Subscribe(Bind(std::move(callable))));
    }

    /// As Listen, but only until the component is next disabled. Call it from OnEnable.
    template <class Callable, class... Args>
    void ListenWhileEnabled(Event<Args...>& event, Callable callable) {
        Keep(_enabledSubscriptions, event.Subscribe(Bind(std::move(callable))));
    }

    /// Once, when the scene or template that holds the component has been built and bound, active or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that finds the component enabled, before its first Update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Handles to the component and to all that is destroyed with it still read.
    virtual void OnDestroy() {}

    // These reach every awake component, enabled or not, in the order of their creation.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    enum Hook : uint8_t { START = 1, FIXED_UPDATE = 2, UPDATE = 4, LATE_UPDATE = 8, APPLICATION = 16 };

    /// The hooks that T overrides: the type of a member pointer names the class that declares the member.
    template <class T>
    static constexpr uint8_t HooksOf() {
        constexpr auto own = [](auto hook, auto base) {
            return !std::is_same_v<decltype(hook), decltype(base)>;
        };
        const bool application = own(&T::OnApplicationFocus, &Component::OnApplicationFocus) ||
                                 own(&T::OnApplicationPause, &Component::OnApplicationPause) ||
                                 own(&T::OnApplicationQuit, &Component::OnApplicationQuit);
        return (own(&T::Start, &Component::Start) ? START : 0) |
               (own(&T::FixedUpdate, &Component::FixedUpdate) ? FIXED_UPDATE : 0) |
               (own(&T::Update, &Component::Update) ? UPDATE : 0) |
               (own(&T::LateUpdate, &Component::LateUpdate) ? LATE_UPDATE : 0) |
               (application ? APPLICATION : 0);
    }

    template <class Callable>
    auto Bind(Callable callable) {
        return Weak(this, std::move(callable));
    }
    template <class Owner, class Member>
    auto Bind(Member Owner::*member) {
        return Weak(&dynamic_cast<Owner&>(*this), member);
    }

    static void Keep(std::vector<Subscription>& list, Subscription subscription);
    void Wake();
    /// Runs OnEnable or OnDisable when the state has changed.
    void RefreshLive();
    void RunDestroyHooks();

    SceneObject* _object = nullptr;
    std::vector<Subscription> _subscriptions;
    std::vector<Subscription> _enabledSubscriptions;
    uint8_t _hooks = 0;
    /// The world's lists that hold this component now.
    uint8_t _listed = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _dying = false;
};
