#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

/// An object template: a function that fills a new object with components and children and binds them.
struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a copy of a template, named after it. Its components wake when it is complete.
SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent = nullptr);

/// All scene objects of the run. It loads scenes and calls the components' hooks.
class World {
public:
    World();
    ~World();
    static World& Current() { return PerRun<World>(); }

    /// Holds back the waking of new components until the outermost scope ends, so that they can be bound.
    class BuildScope {
    public:
        BuildScope() { ++Current()._buildDepth; }
        BuildScope(const BuildScope&) = delete;
        ~BuildScope();
    };

    /// A scene is a function that creates its root objects.
    void RegisterScene(std::string name, Action build);
    /// Replaces all but the persistent objects by the named scene, at once.
    void LoadScene(const std::string& name);
    /// The same at the start of the next frame, which a component may ask for from any hook.
    void RequestScene(std::string name);
    bool IsLoaded(std::string_view name) const { return _sceneName == name; }
    double TimeSinceSceneLoad() const;

    const std::vector<SceneObject*>& Roots() const { return _roots; }

    /// The first T on an active object. It walks the whole scene: keep what it finds.
    template <class T>
    T* Find() const {
        for (const SceneObject* root : _roots) {
            if (T* found = root->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Component;
    friend class SceneObject;

    using HookList = std::vector<Handle<Component>>;

    void WakeWhenBuilt(Component& component);
    void Enlist(Component& component, uint8_t hooks);
    void BeginFrame();
    void RunHook(HookList& list, Component::Hook flag, void (Component::*hook)());
    void NotifyAll(const std::function<void(Component&)>& hook);
    void DestroyRoots(bool persistentToo);
    void FreeDestroyed();

    std::map<std::string, Action, std::less<>> _scenes;
    std::string _sceneName;
    std::string _requestedScene;
    double _sceneLoadTime = 0;

    /// Owned.
    std::vector<SceneObject*> _roots;
    std::vector<Handle<SceneObject>> _doomed;
    std::vector<std::unique_ptr<SceneObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;

    int _buildDepth = 0;
    HookList _asleep, _starting, _fixedUpdating, _updating, _lateUpdating, _applicationListeners;
    std::vector<Subscription> _hooks;
};
