#pragma once

#include <string>

#include "engine/animation/tween_handle.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

class CanvasGroup;
class Graphic;

/// Makes its object a rectangle of the canvas, held by anchors in its parent's rectangle. The object's
/// position is that of the pivot, so moving the object moves the rectangle. Canvas units are world units, y
/// up.
class RectTransform : public Component {
public:
    /// A new child of `parent` that fills it.
    static RectTransform& Create(SceneObject& parent, std::string name);

    /// In the object's own space.
    Rect LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
    Vec2 Size() const { return _size; }
    /// The upright box around it, in canvas units from the screen's centre.
    Rect WorldRect() const;

    /// The size beyond the distance between the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// Fixes a rectangle's centre at `offset` from `anchor`, a point of the parent from (0, 0) to (1, 1).
    RectTransform& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Sets the corners at offsets from the two anchors.
    RectTransform& Stretch(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {}, Vec2 offsetMax = {});
    RectTransform& SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
        return Stretch(_anchorMin, _anchorMax, offsetMin, offsetMax);
    }
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    /// Moves the pivot and leaves the rectangle where it is.
    RectTransform& SetPivot(Vec2 pivot);

    void Awake() override;

    Event<> onResized;
    /// Whether the pointer stops here.
    bool raycastTarget = false;
    bool clipsChildren = false;
    /// Draws it above everything else in its layer of the canvas.
    bool overrideSorting = false;

    // Set by these components when they wake.
    Handle<Graphic> graphic;
    Handle<CanvasGroup> group;

private:
    /// Follows the parent's rectangle, or with `keepPosition` only takes note of it.
    void Refresh(bool keepPosition = false);

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};
    Vec2 _size{0};
    Vec2 _anchorPoint{0};
};

/// Fades and locks its object and all below it.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    TweenHandle Fade(float to, float seconds);

    void Awake() override;

    /// When false, controls stop the pointer but do not react.
    bool interactable = true;
    /// When true, the groups above do not keep its controls from reacting.
    bool ignoreParentGroups = false;
    /// When false, the pointer goes through.
    bool blocksPointer = true;

private:
    float _alpha = 1;
};
