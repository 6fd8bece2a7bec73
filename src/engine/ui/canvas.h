#pragma once

#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/scene/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

/// The root of the interface. It covers the screen and paints its descendants in their order; each of its
/// children is a layer. Its object carries a RectTransform and the camera that looks at it.
class Canvas : public Component {
public:
    /// The run's canvas, or null.
    static Canvas* Main();

    RectTransform& Area() const { return *Object().Get<RectTransform>(); }
    Camera& UICamera() const { return *Object().Get<Camera>(); }
    float PixelsPerUnit() const;
    Vec2 ScreenToCanvas(Vec2 pixels) const;
    Vec2 CanvasToScreen(Vec2 units) const;

    /// At 0 the canvas is as wide as its reference resolution, at 1 as high.
    void SetMatchWidthOrHeight(float match);
    /// The topmost rectangle that stops the pointer at a point of the canvas, or null.
    SceneObject* HitTest(Vec2 point) const;

    /// The pixels at the bottom of the safe area that a banner takes.
    float BottomInset() const { return _bottomInset; }
    void SetBottomInset(float pixels);

    void Awake() override;

    Vec2 referenceResolution{1080, 1920};
    /// Raised when the screen, the scale or the inset has changed.
    Event<> onLayoutChanged;

private:
    void Fit();
    void Paint(DrawList& list);
    void PaintTree(const SceneObject& object, Painter painter, bool raised);

    float _match = 0;
    float _bottomInset = 0;
    Mat4 _toClip{1};
    std::vector<std::pair<const SceneObject*, Painter>> _raised;
};
