#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

/// What is drawn with what: everything on Highlight is drawn above everything on Default.
enum class RenderLayer { Default, Highlight };

/// A node of the scene: a name, a place relative to its parent, components and children. The world owns it.
/// A destroyed object's memory stays until the end of the frame, so a reference is good for the whole call
/// in which it was obtained.
class SceneObject final : public Tracked {
public:
    /// A new, active object; without a parent it is a root of the loaded scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string childName) { return Create(std::move(childName), this); }
    ~SceneObject();

    /// Destroys the object and its descendants at the end of the frame.
    void Destroy();
    void DestroyImmediate();
    /// Lets a root object survive scene loads.
    void MarkPersistent() { _persistent = true; }
    bool IsPersistent() const { return _persistent; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    /// Copy the list before doing anything that may add, move or destroy a child.
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Makes the object the last child of `parent`, or a root, keeping its local or its world placement.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = false);
    void SetSiblingIndex(int index);
    bool IsDescendantOf(const SceneObject& ancestor) const;
    /// The first descendant of that name, depth first.
    SceneObject* FindDescendant(std::string_view descendantName) const;

    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Mat4& LocalToWorld() const {
        if (_moved) UpdateLocalToWorld();
        return _localToWorld;
    }
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// Zero when the object is scaled to nothing.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Adds a T. It wakes at once, or when the scene or template being built is complete.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::HooksOf<T>());
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a T, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The nearest T on this object or above it.
    template <class T>
    T* GetInParent() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParent<T>();
    }

    /// The first T on this object or below it, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        T* match = Get<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i)
            match = _children[i]->GetInChildren<T>(includeInactive);
        return match;
    }

    /// Every T on this object and below it, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }

    std::string name;
    RenderLayer layer = RenderLayer::Default;
    /// Raised after SetParent.
    Event<> onParentChanged;
    /// Raised when a child is added, removed, moved among its siblings, activated or deactivated.
    Event<> onChildrenChanged;

private:
    friend class Component;
    friend class World;

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const SceneObject* child : _children) child->Collect(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component, uint8_t hooks);
    void Detach(Component& component);
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* parent);
    void Unlink();
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& changed);
    void InvalidateTree();
    void MarkMoved();
    void UpdateLocalToWorld() const;
    Vec3 WorldScale() const;

    SceneObject* _parent = nullptr;
    /// Owned: each is deleted with this object.
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _position{0};
    Quat _rotation = NO_ROTATION;
    Vec3 _scale{1};
    mutable Mat4 _localToWorld{1};
    mutable bool _moved = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _persistent = false;
    bool _dying = false;
};
