#include "game/framework/ui/safe_zone_scaler.h"

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/ui/position_mapper.h"

namespace Quendal::GameFramework {

Event<>& SafeZoneScaler::onRectUpdate() {
    struct Holder {
        Event<> event;
    };
    return PerRun<Holder>().event;
}

void SafeZoneScaler::Awake() {
    if (Canvas* canvas = PositionMapper::Instance().GetCanvasScaler())
        Listen(canvas->onLayoutChanged, &SafeZoneScaler::UpdateRect);
    UpdateRect();
}

void SafeZoneScaler::UpdateRect() {
    constexpr float FIXED_RATIO = 0.05f;
    const float height = Screen::Current().Size().y;
    const float bottom = Screen::Current().SafeArea().min.y;
    const float top = height - Screen::Current().SafeArea().max.y;
    const Canvas* canvas = PositionMapper::Instance().GetCanvasScaler();
    // A window that has had insets and loses them must be put back.
    _isInset |= bottom != 0 || top != 0;
    if (canvas && _isInset) {
        auto& rect = *Object().Get<RectTransform>();
        Vec2 lower = rect.OffsetMin();
        Vec2 upper = rect.OffsetMax();
        const float reference = canvas->referenceResolution.y;
        if (applyBottom) lower.y = bottom / height * (reference - bottomOffset / FIXED_RATIO);
        if (applyTop) upper.y = -top / height * (reference - topOffset / FIXED_RATIO);
        rect.SetOffsets(lower, upper);
    }
    onRectUpdate().Raise();
}

}  // namespace Quendal::GameFramework
