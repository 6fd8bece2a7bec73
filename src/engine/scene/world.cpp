#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/core/time.h"

namespace {

/// One failing component must not stop the frame for the others.
template <class Call>
void RunContained(Call call) {
    try {
        call();
    } catch (...) {
        Log::CurrentException("a component");
    }
}

}  // namespace

SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent) {
    const World::BuildScope scope;
    SceneObject& object = SceneObject::Create(objectTemplate.name, parent);
    if (objectTemplate) objectTemplate.build(object);
    return object;
}

World::BuildScope::~BuildScope() {
    World& world = Current();
    if (--world._buildDepth > 0) return;
    for (const Handle<Component>& component : std::exchange(world._asleep, {})) {
        if (component) RunContained([&] { component->Wake(); });
    }
}

World::World() {
    Runtime& runtime = Runtime::Current();
    const auto on = [&](FramePhase phase, Action step) {
        _hooks.push_back(runtime.On(phase).Subscribe(std::move(step)));
    };
    on(FramePhase::Start, [this] { BeginFrame(); });
    on(FramePhase::FixedUpdate,
       [this] { RunHook(_fixedUpdating, Component::FIXED_UPDATE, &Component::FixedUpdate); });
    on(FramePhase::Update, [this] { RunHook(_updating, Component::UPDATE, &Component::Update); });
    on(FramePhase::LateUpdate,
       [this] { RunHook(_lateUpdating, Component::LATE_UPDATE, &Component::LateUpdate); });
    on(FramePhase::Destruction, [this] { FreeDestroyed(); });
    _hooks.push_back(runtime.onFocus.Subscribe(
        [this](bool focused) { NotifyAll([&](Component& c) { c.OnApplicationFocus(focused); }); }));
    _hooks.push_back(runtime.onPause.Subscribe(
        [this](bool paused) { NotifyAll([&](Component& c) { c.OnApplicationPause(paused); }); }));
    _hooks.push_back(runtime.onQuit.Subscribe([this] { NotifyAll(&Component::OnApplicationQuit); }));
    _hooks.push_back(runtime.onShutdown.Subscribe([this] { DestroyRoots(true); }));
}

World::~World() {
    for (SceneObject* root : _roots) delete root;
}

void World::RegisterScene(std::string name, Action build) {
    _scenes[std::move(name)] = std::move(build);
}

void World::LoadScene(const std::string& name) {
    const auto scene = _scenes.find(name);
    if (scene == _scenes.end()) {
        Log::Error("There is no scene named {}", name);
        return;
    }
    DestroyRoots(false);
    _sceneName = name;
    _sceneLoadTime = Time::Now();
    const BuildScope scope;
    scene->second();
}

void World::RequestScene(std::string name) {
    _requestedScene = std::move(name);
}

double World::TimeSinceSceneLoad() const {
    return Time::Now() - _sceneLoadTime;
}

void World::WakeWhenBuilt(Component& component) {
    if (_buildDepth > 0) {
        _asleep.emplace_back(component);
    } else {
        component.Wake();
    }
}

void World::Enlist(Component& component, uint8_t hooks) {
    const uint8_t missing = hooks & component._hooks & ~component._listed;
    component._listed |= missing;
    if (missing & Component::START) _starting.emplace_back(component);
    if (missing & Component::FIXED_UPDATE) _fixedUpdating.emplace_back(component);
    if (missing & Component::UPDATE) _updating.emplace_back(component);
    if (missing & Component::LATE_UPDATE) _lateUpdating.emplace_back(component);
    if (missing & Component::APPLICATION) {
        std::erase(_applicationListeners, nullptr);
        _applicationListeners.emplace_back(component);
    }
}

void World::BeginFrame() {
    if (!_requestedScene.empty()) LoadScene(std::exchange(_requestedScene, {}));
    // The list grows while it is walked: what a Start enables starts in the same frame.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        if (!component) continue;
        component->_listed &= ~Component::START;
        if (!component->_live) continue;
        component->_hooks &= ~Component::START;
        RunContained([&] { component->Start(); });
    }
    _starting.clear();
}

void World::RunHook(HookList& list, Component::Hook flag, void (Component::*hook)()) {
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (!component || !component->_live || (component->_hooks & Component::START)) continue;
        RunContained([&] { (component->*hook)(); });
    }
    std::erase_if(list, [flag](const Handle<Component>& component) {
        if (component && component->_live) return false;
        if (component) component->_listed &= ~flag;
        return true;
    });
}

void World::NotifyAll(const std::function<void(Component&)>& hook) {
    for (const Handle<Component>& component : HookList(_applicationListeners)) {
        if (component) RunContained([&] { hook(*component); });
    }
}

void World::DestroyRoots(bool persistentToo) {
    const std::vector<Handle<SceneObject>> roots(_roots.rbegin(), _roots.rend());
    for (const Handle<SceneObject>& root : roots) {
        if (root && (persistentToo || !root->IsPersistent())) root->DestroyImmediate();
    }
}

void World::FreeDestroyed() {
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (SceneObject* object = _doomed[i].Get()) object->DestroyImmediate();
    }
    _doomed.clear();
    if (_deadObjects.empty() && _deadComponents.empty()) return;
    ReleaseAbandonedTasks();
    _deadComponents.clear();
    _deadObjects.clear();
}
