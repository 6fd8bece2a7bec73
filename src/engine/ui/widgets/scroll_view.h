#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"

/// A window onto taller content, which hangs from its top edge. It glides on after a drag and springs back at
/// its ends. A drag that begins sideways is not its own.
class ScrollView : public Component, public DragHandler {
public:
    /// How far the content has moved up.
    float Offset() const { return content->AnchoredPosition().y; }
    void ScrollTo(float offset);
    void ScrollIntoView(const RectTransform& item);
    bool IsMoving() const;

    void Awake() override;
    void Update() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { _dragging = false; }

    /// Has its pivot and anchors at the top.
    Handle<RectTransform> content;
    Event<> onScrolled;

private:
    float Clamped(float offset) const;
    void SetOffset(float offset);

    float _velocity = 0;
    float _lastOffset = 0;
    bool _dragging = false;
};
