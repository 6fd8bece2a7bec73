#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/tween_handle.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"

/// One page's place in a carousel.
class CarouselCell : public Component {
public:
    /// Called whenever the cell comes into sight.
    virtual void Refresh(int id) = 0;
    /// In pages from the middle of the carousel.
    virtual void OnPositionUpdated(float position);
};

/// Pages side by side, each as large as the carousel, which the player drags. It stays where a drag leaves it
/// unless it `snaps`. While it is disabled it takes no drags.
class Carousel : public Component, public DragHandler {
public:
    void SetData(const std::vector<int>& ids);
    void ScrollTo(int index, float seconds, Ease ease);

    /// In pages.
    float Position() const { return _position; }
    /// The page nearest to the middle.
    int ActiveIndex() const { return static_cast<int>(std::lround(_position)); }
    bool IsDragging() const { return _dragging; }
    bool IsScrolling() const { return _scroll.IsActive(); }

    void Awake() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Its root has a RectTransform and a CarouselCell.
    ObjectTemplate cellTemplate;
    bool draggable = true;
    bool snaps = true;
    float snapDuration = 0.25f;
    Ease snapEase = Ease::OutCubic;

private:
    void SetPosition(float position);

    std::vector<std::pair<int, Handle<CarouselCell>>> _cells;
    TweenHandle _scroll;
    float _position = 0;
    bool _dragging = false;
};
