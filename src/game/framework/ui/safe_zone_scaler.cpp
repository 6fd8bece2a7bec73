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
    const Vec2 size = Screen::Current().Size();
    const Rect safe = Screen::Current().SafeArea().Intersection({{0, 0}, size});
    const float bottom = safe.min.y;
    const float top = size.y - safe.max.y;
    // A phone on its side has its notch at one end and keeps the other as clear.
    const float left = safe.min.x;
    const float right = size.x - safe.max.x;
    const Canvas* canvas = PositionMapper::Instance().GetCanvasScaler();
    // A window that has had insets and loses them must be put back. The sides are left as they were laid out
    // until a screen has side insets, so that an upright phone's layout keeps its own.
    _isInset |= bottom != 0 || top != 0;
    _hasSideInsets |= left != 0 || right != 0;
    if (canvas && (_isInset || _hasSideInsets)) {
        auto& rect = *Object().Get<RectTransform>();
        Vec2 lower = rect.OffsetMin();
        Vec2 upper = rect.OffsetMax();
        // The canvas's units, which its reference resolution gives only where that has the screen's shape.
        const float perPixel = 1 / canvas->PixelsPerUnit();
        const float height = size.y * perPixel;
        if (_isInset) {
            if (applyBottom) lower.y = bottom / size.y * (height - bottomOffset / FIXED_RATIO);
            if (applyTop) upper.y = -top / size.y * (height - topOffset / FIXED_RATIO);
        }
        if (_hasSideInsets) {
            lower.x = left * perPixel;
            upper.x = -right * perPixel;
        }
        rect.SetOffsets(lower, upper);
    }
    onRectUpdate().Raise();
}

}  // namespace Quendal::GameFramework
