/*
 * Places all cells by one number, the position in pages. A drag, a tween, a resize and new data
 * all go through SetPosition, which clamps the number and then shows, fills and places the cells.
 * A drag that is accepted kills the running tween, so that the two do not pull against each other.
 */
#include "engine/ui/widgets/carousel.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

void CarouselCell::OnPositionUpdated(float position) {
    auto& rect = *Object().Get<RectTransform>();
    rect.SetAnchoredPosition({position * rect.Size().x, 0});
}

void Carousel::SetData(const std::vector<int>& ids) {
    for (const auto& cell : std::exchange(_cells, {})) cell.second->Object().DestroyImmediate();
    for (const int id : ids) {
        SceneObject& cell = Instantiate(cellTemplate, &Object());
        // Inactive at first, so that SetPosition takes the cell for one that has just come into
        // sight and calls Refresh.
        cell.SetActive(false);
        _cells.emplace_back(id, cell.Get<CarouselCell>());
    }
    SetPosition(_position);
}

void Carousel::ScrollTo(int index, float seconds, Ease ease) {
    _scroll.Kill();
    _scroll = Tweens::Property(*this, &Carousel::Position, &Carousel::SetPosition, static_cast<float>(index),
                               seconds)
                  .SetEase(ease);
}

void Carousel::Awake() {
    auto& rect = *Object().Get<RectTransform>();
    rect.raycastTarget = true;
    Listen(rect.onResized, [this] { SetPosition(_position); });
}

void Carousel::OnBeginDrag(const PointerEvent& /*event*/) {
    _dragging = draggable && IsEnabled();
    if (_dragging) _scroll.Kill();
}

void Carousel::OnDrag(const PointerEvent& event) {
    // Divided by the width to give pages: a delta of -100 in a carousel 400 wide adds 0.25.
    if (_dragging) SetPosition(_position - event.delta.x / Object().Get<RectTransform>()->Size().x);
}

void Carousel::OnEndDrag(const PointerEvent& /*event*/) {
    if (std::exchange(_dragging, false) && snaps) ScrollTo(ActiveIndex(), snapDuration, snapEase);
}

void Carousel::SetPosition(float position) {
    // The lower bound is applied last, because without cells the upper one is -1.
    _position = std::max(std::min(position, static_cast<float>(_cells.size()) - 1), 0.0f);
    for (size_t index = 0; index < _cells.size(); ++index) {
        CarouselCell& cell = *_cells[index].second;
        const float offset = static_cast<float>(index) - _position;
        const bool wasInSight = cell.Object().IsActiveSelf();
        // At position 1.25 the cells 1 and 2 show, at -0.25 and 0.75; at exactly 1 only cell 1
        // does.
        cell.Object().SetActive(std::abs(offset) < 1);
        if (!cell.Object().IsActiveSelf()) continue;
        if (!wasInSight) cell.Refresh(_cells[index].first);
        cell.OnPositionUpdated(offset);
    }
}
