#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/widgets/carousel.h"

/// Stands on a list inside a carousel, and passes on the drags that run across the list's own direction.
class CarouselEventPropagator : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override {
        const Vec2 moved = glm::abs(event.delta);
        const bool across = (vertical && moved.x > moved.y) || (horizontal && moved.x < moved.y);
        _carousel = across ? Object().GetInParent<Carousel>() : nullptr;
        if (_carousel) _carousel->OnBeginDrag(event);
    }
    void OnDrag(const PointerEvent& event) override {
        if (_carousel) _carousel->OnDrag(event);
    }
    void OnEndDrag(const PointerEvent& event) override {
        if (_carousel) _carousel->OnEndDrag(event);
    }

    /// How the list itself scrolls.
    bool vertical = true;
    bool horizontal = false;

private:
    Handle<Carousel> _carousel;
};
