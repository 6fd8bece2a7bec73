#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject;
    object->name = std::move(name);
    object->_activeInHierarchy = !parent || parent->_activeInHierarchy;
    object->Link(parent);
    return *object;
}

SceneObject::~SceneObject() {
    for (SceneObject* child : _children) delete child;
}

void SceneObject::Destroy() {
    World::Current()._doomed.emplace_back(this);
}

void SceneObject::DestroyImmediate() {
    if (_dying || !IsAlive()) return;
    _dying = true;
    for (Component* component : GetAllInChildren<Component>(true)) {
        // An earlier hook may have moved it to safety.
        if (component->_object == this || component->_object->IsDescendantOf(*this))
            component->RunDestroyHooks();
    }
    InvalidateTree();
    Unlink();
    World::Current()._deadObjects.emplace_back(this);
}

void SceneObject::InvalidateTree() {
    Invalidate();
    _activeInHierarchy = false;
    for (const auto& component : _components) {
        component->_dying = true;
        component->Invalidate();
    }
    for (SceneObject* child : _children) child->InvalidateTree();
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf || !IsAlive()) return;
    _activeSelf = active;
    RefreshActive();
    if (_parent) _parent->onChildrenChanged.Raise();
}

void SceneObject::RefreshActive() {
    // All flags first, then the hooks, which may change the hierarchy.
    std::vector<Component*> changed;
    PropagateActive(changed);
    for (Component* component : changed) component->RefreshLive();
}

void SceneObject::PropagateActive(std::vector<Component*>& changed) {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) changed.push_back(component.get());
    for (SceneObject* child : _children) child->PropagateActive(changed);
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (!IsAlive() || _dying || parent == _parent) return;
    if (parent && (parent == this || !parent->IsAlive() || parent->IsDescendantOf(*this))) return;
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(parent);
    MarkMoved();
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    onParentChanged.Raise();
    RefreshActive();
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : World::Current()._roots;
}

void SceneObject::Link(SceneObject* parent) {
    _parent = parent;
    Siblings().push_back(this);
    if (parent) parent->onChildrenChanged.Raise();
}

void SceneObject::Unlink() {
    std::erase(Siblings(), this);
    if (SceneObject* parent = std::exchange(_parent, nullptr)) parent->onChildrenChanged.Raise();
}

void SceneObject::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    auto& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent) _parent->onChildrenChanged.Raise();
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->IsDescendantOf(ancestor));
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject* child : _children) {
        if (child->name == descendantName) return child;
        if (SceneObject* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _position = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _scale = scale;
    MarkMoved();
}

Quat SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 basis(LocalToWorld());
    if (std::abs(glm::determinant(basis)) < 1e-12f) return Vec3(0);
    return glm::inverse(basis) * (world - Position());
}

void SceneObject::MarkMoved() {
    // Whatever is below a stale object is stale already.
    if (_moved) return;
    _moved = true;
    for (SceneObject* child : _children) child->MarkMoved();
}

void SceneObject::UpdateLocalToWorld() const {
    const glm::mat3 turn = glm::mat3_cast(_rotation);
    const Mat4 local(Vec4(turn[0] * _scale.x, 0), Vec4(turn[1] * _scale.y, 0), Vec4(turn[2] * _scale.z, 0),
                     Vec4(_position, 1));
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _moved = false;
}

void SceneObject::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._hooks = hooks;
    if (IsAlive()) {
        World::Current().WakeWhenBuilt(added);
    } else {
        InvalidateTree();
    }
}

void SceneObject::Detach(Component& component) {
    const auto entry = std::find_if(_components.begin(), _components.end(),
                                    [&](const auto& candidate) { return candidate.get() == &component; });
    World::Current()._deadComponents.push_back(std::move(*entry));
    _components.erase(entry);
}
