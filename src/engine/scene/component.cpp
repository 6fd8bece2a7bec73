#include "engine/scene/component.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshLive();
}

void Component::DestroyImmediate() {
    if (_dying) return;
    RunDestroyHooks();
    Invalidate();
    _object->Detach(*this);
}

void Component::Keep(std::vector<Subscription>& list, Subscription subscription) {
    std::erase_if(list, [](const Subscription& kept) { return !kept.IsActive(); });
    list.push_back(std::move(subscription));
}

void Component::Wake() {
    if (_awake || _dying) return;
    _awake = true;
    World::Current().Enlist(*this, APPLICATION);
    Awake();
    RefreshLive();
}

void Component::RefreshLive() {
    const bool live = _awake && _enabled && !_dying && _object->IsActiveInHierarchy();
    if (live == _live) return;
    _live = live;
    if (live) {
        World::Current().Enlist(*this, START | FIXED_UPDATE | UPDATE | LATE_UPDATE);
        OnEnable();
    } else {
        _enabledSubscriptions.clear();
        OnDisable();
    }
}

void Component::RunDestroyHooks() {
    if (_dying) return;
    _dying = true;
    RefreshLive();
    if (_awake) OnDestroy();
    _subscriptions.clear();
}
