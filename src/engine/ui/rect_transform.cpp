/*
 * Works out each rectangle from its parent's rectangle, its anchors, its pivot and its size delta.
 * The setters store their values and go through Refresh, which updates this rectangle first and
 * then its children. The anchored position is not stored: it is the object's local position less
 * _anchorPoint, so that point must be current whenever a position is set or read.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

#include "engine/animation/tweens.h"
#include "engine/ui/graphic.h"

RectTransform& RectTransform::Create(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<RectTransform>().Stretch({0, 0}, {1, 1});
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 a = Object().TransformPoint({local.min, 0});
    const Vec2 b = Object().TransformPoint({local.max, 0});
    // A negative scale can swap the two corners, so they are sorted again.
    return {glm::min(a, b), glm::max(a, b)};
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Refresh();
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({_anchorPoint + position, 0});
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    // With equal anchors the size delta is the whole size: offset (100, 50) and size (40, 20) give
    // corners at (80, 40) and (120, 60).
    return Stretch(anchor, anchor, offset - size / 2.0f, offset + size / 2.0f);
}

RectTransform& RectTransform::Stretch(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    SetSizeDelta(offsetMax - offsetMin);
    // Must follow SetSizeDelta, whose refresh moves _anchorPoint to the new anchors.
    SetAnchoredPosition(offsetMin + _sizeDelta * _pivot);
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    // Read while the old pivot still holds. With a left edge at -50 and a width of 100, moving the
    // pivot from 0.5 to 0 takes the anchored position from 0 to -50.
    const Vec2 offsetMin = OffsetMin();
    _pivot = pivot;
    SetOffsets(offsetMin, offsetMin + _sizeDelta);
    return *this;
}

void RectTransform::Awake() {
    Listen(Object().onParentChanged, [this] { Refresh(true); });
}

void RectTransform::Refresh(bool keepPosition) {
    const RectTransform* parent = Object().Parent() ? Object().Parent()->Get<RectTransform>() : nullptr;
    const Rect outer = parent ? parent->LocalRect() : Rect();
    // Taken before _anchorPoint changes, since it is derived from it.
    const Vec2 anchored = AnchoredPosition();
    _anchorPoint = outer.min + outer.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
    if (!keepPosition) SetAnchoredPosition(anchored);

    // In a parent 1000 wide, anchors 0 and 1 with a size delta of -40 give 960. The children read
    // this size, so it is set before they refresh.
    const Vec2 oldSize = std::exchange(_size, outer.Size() * (_anchorMax - _anchorMin) + _sizeDelta);
    for (const SceneObject* child : Object().Children()) {
        if (auto* rect = child->Get<RectTransform>()) rect->Refresh();
    }
    if (_size != oldSize) onResized.Raise();
}

TweenHandle CanvasGroup::Fade(float to, float seconds) {
    return Tweens::Property(*this, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

void CanvasGroup::Awake() {
    Object().Get<RectTransform>()->group = this;
}
