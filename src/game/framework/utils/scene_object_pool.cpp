/*
 * Moves copies between an active list and an idle queue, both held by handles, so a copy destroyed
 * elsewhere turns up as an empty handle and is skipped. Get takes from the front of the queue and
 * Deactive adds at its back.
 */
#include "game/framework/utils/scene_object_pool.h"

#include <algorithm>

#include "game/framework/utils/common_utils.h"

namespace Quendal::GameFramework {

SceneObjectPool::SceneObjectPool(ObjectTemplate objectTemplate, int defaultSize, SceneObject* parent)
    : _objectTemplate(std::move(objectTemplate)), _defaultSize(defaultSize), _parent(parent) {
    for (int i = 0; i < defaultSize; ++i) {
        if (SceneObject* copy = MakeCopy()) Deactive(*copy);
    }
}

SceneObject* SceneObjectPool::MakeCopy() const {
    return _objectTemplate ? &Instantiate(_objectTemplate, _parent.Get()) : nullptr;
}

SceneObject* SceneObjectPool::Get() {
    SceneObject* object = nullptr;
    // The step after each look removes the handle, whether it was empty or is the copy now handed
    // out.
    for (; !object && !_deactivePool.empty(); _deactivePool.pop_front()) object = _deactivePool.front().Get();
    if (!object) object = MakeCopy();
    if (!object) return nullptr;
    object->name = _objectTemplate.name;
    _activePool.emplace_back(object);
    return object;
}

void SceneObjectPool::Deactive(SceneObject& object) {
    const Handle<SceneObject> returned = object;
    // Also clears out copies that were destroyed while active; until then ActiveCount includes
    // them.
    std::erase_if(_activePool, [&](const auto& active) { return !active || active == returned; });
    object.SetActive(false);
    // A copy that is returned twice must not be queued twice, or two callers would get the same
    // object.
    if (std::find(_deactivePool.begin(), _deactivePool.end(), returned) == _deactivePool.end()) {
        _deactivePool.push_back(returned);
    }
}

void SceneObjectPool::DeactiveAll() {
    // The list is taken away first, because Deactive erases from _activePool, which would break a
    // loop over it.
    for (const Handle<SceneObject>& object : std::exchange(_activePool, {})) {
        if (object) Deactive(*object);
    }
}

SceneObject* SceneObjectPool::GetActive(int index) const {
    return CommonUtils::IsIndexValid(index, _activePool) ? _activePool[index].Get() : nullptr;
}

void SceneObjectPool::CleanUp() {
    if (_defaultSize >= 0) KeepIdle(_defaultSize);
}

void SceneObjectPool::ForceClearAll() {
    // Active copies must become idle first, since KeepIdle destroys only idle ones.
    DeactiveAll();
    KeepIdle(0);
    _objectTemplate = {};
}

void SceneObjectPool::KeepIdle(size_t count) {
    for (; _deactivePool.size() > count; _deactivePool.pop_front()) {
        if (_deactivePool.front()) _deactivePool.front()->Destroy();
    }
}

}  // namespace Quendal::GameFramework
