/*
 * Scales the interface to the screen, finds what lies under a point and paints the tree of
 * rectangles. Fit sizes the canvas and its camera whenever the screen or the match changes, and
 * the point conversions use the same scale. Painting goes from the first child to the last and hit
 * testing from the last to the first, so what is painted later is hit earlier. Both skip a subtree
 * whose root is inactive or has no RectTransform.
 */
#include "engine/ui/canvas.h"

#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/render/drawable.h"
#include "engine/ui/graphic.h"

namespace {

struct MainCanvas {
    Handle<Canvas> canvas;
};

// Children are tried before their parent. A group that lets the pointer through removes its whole
// subtree, and a clipping rectangle hides children from points outside it. Without clipping, a
// child that sticks out of its parent can still be hit.
SceneObject* Hit(SceneObject& object, Vec2 point) {
    const RectTransform* rect = object.IsActiveSelf() ? object.Get<RectTransform>() : nullptr;
    if (!rect || (rect->group && !rect->group->blocksPointer)) return nullptr;
    const bool inside = (rect->raycastTarget || rect->clipsChildren) && rect->WorldRect().Contains(point);
    if (rect->clipsChildren && !inside) return nullptr;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (SceneObject* hit = Hit(**child, point)) return hit;
    }
    return rect->raycastTarget && inside ? &object : nullptr;
}

}  // namespace

Canvas* Canvas::Main() {
    return PerRun<MainCanvas>().canvas.Get();
}

float Canvas::PixelsPerUnit() const {
    const Vec2 scales = Screen::Current().Size() / referenceResolution;
    // With a reference of 1080 x 1920, a screen of 1080 x 2400 has scales 1 and 1.25; a match of 0
    // gives 1, and a match of 0.5 gives 1.125.
    return glm::mix(scales.x, scales.y, _match);
}

Vec2 Canvas::ScreenToCanvas(Vec2 pixels) const {
    // Canvas units count from the middle of the screen, so pixel (540, 960) of a 1080 x 1920
    // screen becomes (0, 0).
    return (pixels - Screen::Current().Size() / 2.0f) / PixelsPerUnit();
}

Vec2 Canvas::CanvasToScreen(Vec2 units) const {
    return units * PixelsPerUnit() + Screen::Current().Size() / 2.0f;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = match;
    Fit();
}

SceneObject* Canvas::HitTest(Vec2 point) const {
    return Hit(Object(), point);
}

void Canvas::SetBottomInset(float pixels) {
    if (std::exchange(_bottomInset, pixels) != pixels) onLayoutChanged.Raise();
}

void Canvas::Awake() {
    PerRun<MainCanvas>().canvas = this;
    Listen(Screen::Current().onChanged, &Canvas::Fit);
    Listen(OnPaint(), &Canvas::Paint);
    Fit();
}

void Canvas::Fit() {
    Area().SetSizeDelta(Screen::Current().Size() / PixelsPerUnit());
    // Reads the size just set above. An orthographic size is half the height, so 1920 units give
    // 960.
    UICamera().orthographicSize = Area().Size().y / 2;
    onLayoutChanged.Raise();
}

void Canvas::Paint(DrawList& list) {
    _toClip = UICamera().ViewProjection();
    for (const SceneObject* layer : Object().Children()) {
        PaintTree(*layer, Painter(list.canvas), false);
        for (size_t i = 0; i < _raised.size(); ++i) PaintTree(*_raised[i].first, _raised[i].second, true);
        _raised.clear();
    }
}

void Canvas::PaintTree(const SceneObject& object, Painter painter, bool raised) {
    const RectTransform* rect = object.IsActiveSelf() ? object.Get<RectTransform>() : nullptr;
    if (!rect) return;
    if (rect->overrideSorting && !raised) {
        // Put off until the rest of the layer is painted. The painter is kept with it, so the
        // opacity of the groups above still counts.
        _raised.emplace_back(&object, painter);
        return;
    }
    if (rect->group) painter.opacity *= rect->group->Alpha();
    if (painter.opacity <= 0) return;

    Rect area = rect->LocalRect();
    if (rect->graphic || rect->clipsChildren) painter.SetTransform(_toClip * object.LocalToWorld());
    if (rect->clipsChildren) painter.ClipTo(area);
    if (Graphic* graphic = rect->graphic.Get(); graphic && graphic->IsEnabled()) {
        // Cuts from the right: at a fill of 0.25, a width of 200 loses 150 and keeps the left 50.
        area.max.x -= area.Size().x * (1 - graphic->FillAmount());
        graphic->Paint(painter, area);
    }
    for (const SceneObject* child : object.Children()) PaintTree(*child, painter, raised);
}
