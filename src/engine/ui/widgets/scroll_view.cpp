/*
 * Moves the content by an offset that is stored nowhere but in the content's own position.
 * SetOffset is the one place that writes it, and it tells the listeners each time. During a drag
 * Update only measures the speed; after it, Update glides or springs back until IsMoving turns
 * false.
 */
#include "engine/ui/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

void ScrollView::ScrollTo(float offset) {
    _velocity = 0;
    SetOffset(Clamped(offset));
}

void ScrollView::ScrollIntoView(const RectTransform& item) {
    const Rect window = Object().Get<RectTransform>()->WorldRect();
    const Rect wanted = item.WorldRect();
    // An item that reaches 50 below the window raises the offset by 50, one that reaches 50 above
    // it lowers it by 50, and one wholly inside leaves it.
    ScrollTo(Offset() + std::max(window.min.y - wanted.min.y, 0.0f) -
             std::max(wanted.max.y - window.max.y, 0.0f));
}

bool ScrollView::IsMoving() const {
    return !_dragging && (_velocity != 0 || Offset() != Clamped(Offset()));
}

void ScrollView::Awake() {
    auto& window = *Object().Get<RectTransform>();
    window.raycastTarget = window.clipsChildren = true;
}

void ScrollView::Update() {
    constexpr float FRICTION = 3;
    constexpr float SPRING = 16;
    constexpr float SLOWEST = 20;
    const float dt = Time::Delta();
    // Blending with the earlier speed keeps a single uneven frame from deciding the glide. A frame
    // of no duration would divide by zero.
    if (_dragging && dt > 0) _velocity = glm::mix(_velocity, (Offset() - _lastOffset) / dt, 0.5f);
    // Noted at rest too, so that a new drag is measured from where the content is.
    _lastOffset = Offset();
    if (!IsMoving()) return;

    const float moved = Offset() + _velocity * dt;
    const float beyond = moved - Clamped(moved);
    _velocity *= std::exp(-dt * (beyond != 0 ? 2 * SPRING : FRICTION));
    if (std::abs(_velocity) < SLOWEST) _velocity = 0;
    // The exponential alone would never quite reach the end, so an excess below 1 is dropped.
    SetOffset(Clamped(moved) + (std::abs(beyond) < 1 ? 0 : beyond * std::exp(-dt * SPRING)));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = std::abs(event.delta.y) >= std::abs(event.delta.x);
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    constexpr float GIVE_BEYOND_END = 0.35f;
    if (_dragging)
        SetOffset(Offset() + event.delta.y * (Offset() == Clamped(Offset()) ? 1 : GIVE_BEYOND_END));
}

float ScrollView::Clamped(float offset) const {
    // Offsets are read back from a position, and so are only nearly what they were set to.
    const float clamped =
        std::clamp(offset, 0.0f, std::max(content->Size().y - Object().Get<RectTransform>()->Size().y, 0.0f));
    // Without this tolerance a rounding error at an end would count as being beyond it, and
    // IsMoving would stay true.
    return std::abs(clamped - offset) < 0.01f ? offset : clamped;
}

void ScrollView::SetOffset(float offset) {
    content->SetAnchoredPosition({0, offset});
    onScrolled.Raise();
}
