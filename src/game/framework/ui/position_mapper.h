/*
 * Converts positions by way of the viewport, whose coordinates run from 0 to 1, using the UI
 * camera of `canvas` or one that the caller passes. Some methods fall back when the canvas is
 * empty, while others require it.
 */
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/screen.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "game/framework/singletons/non_persistent_singleton.h"

namespace Quendal::GameFramework {

/// Converts between world, viewport, screen and canvas positions.
class PositionMapper : public NonPersistentSingleton<PositionMapper> {
public:
    // Without a canvas, the point's x and y come back unconverted.
    Vec2 WorldUIToCanvasPositon(Vec3 point) const {
        return canvas ? WorldToCanvasPosition(point, canvas->UICamera()) : Vec2(point);
    }
    // Pass the camera that shows the point, which need not be the canvas's own.
    Vec2 WorldToCanvasPosition(Vec3 point, const Camera& camera) const {
        return ViewportPointToCanvasPosition(camera.WorldToViewportPoint(point));
    }
    Vec2 ViewportPointToCanvasPosition(Vec2 viewport) const {
        // Moves the origin to the centre, then scales: on a canvas of 1000 by 2000, (0.75, 0.5)
        // becomes (250, 0).
        return (viewport - 0.5f) * GetCanvasSizeDelta();
    }

    // These need the canvas.
    Vec3 WorldUIToViewPortPosition(Vec3 point) const {
        return canvas->UICamera().WorldToViewportPoint(point);
    }
    Vec3 ViewPortToWorldUIPosition(Vec3 point) const {
        return canvas->UICamera().ViewportToWorldPoint(point);
    }
    Vec3 ScreenToUIWorldPosition(Vec3 point) const { return canvas->UICamera().ScreenToWorldPoint(point); }

    /// The screen's size when there is no canvas.
    Vec2 GetCanvasSizeDelta() const { return canvas ? canvas->Area().Size() : Screen::Current().Size(); }
    Canvas* GetCanvasScaler() const { return canvas.Get(); }
    // Null without a canvas, so it can be tested before calling the conversions that need one.
    Camera* GetUICamera() const { return canvas ? &canvas->UICamera() : nullptr; }

    Handle<Canvas> canvas;
};

}  // namespace Quendal::GameFramework
