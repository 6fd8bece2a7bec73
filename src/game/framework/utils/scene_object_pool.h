#pragma once

#include <deque>
#include <vector>

#include "engine/scene/world.h"

namespace Quendal::GameFramework {

/// Copies of one template, handed out and taken back instead of being made and destroyed. A copy that
/// something else destroys is never handed out again.
class SceneObjectPool {
public:
    /// Makes `defaultSize` idle copies under `parent`.
    explicit SceneObjectPool(ObjectTemplate objectTemplate, int defaultSize = 5,
                             SceneObject* parent = nullptr);

    /// The copy that has been idle longest, or a new one. The caller activates it. Null without a template.
    SceneObject* Get();
    template <class T>
    T* Get() {
        return ComponentOf<T>(Get());
    }

    /// Takes a copy back and deactivates it.
    void Deactive(SceneObject& object);
    void DeactiveAll();

    int ActiveCount() const { return static_cast<int>(_activePool.size()); }
    /// In the order in which they were handed out; null outside the list.
    SceneObject* GetActive(int index) const;
    template <class T>
    T* GetActive(int index) const {
        return ComponentOf<T>(GetActive(index));
    }

    /// Destroys the oldest idle copies beyond the default size, unless that is negative.
    void CleanUp();
    /// Destroys every copy and forgets the template.
    void ForceClearAll();

private:
    template <class T>
    static T* ComponentOf(const SceneObject* object) {
        return object ? object->Get<T>() : nullptr;
    }

    SceneObject* MakeCopy() const;
    void KeepIdle(size_t count);

    ObjectTemplate _objectTemplate;
    int _defaultSize;
    Handle<SceneObject> _parent;
    std::vector<Handle<SceneObject>> _activePool;
    std::deque<Handle<SceneObject>> _deactivePool;
};

}  // namespace Quendal::GameFramework
