/*
 * Keeps a per-run list of the enabled drawables and has each add itself to the frame, before
 * OnPaint's listeners add theirs.
 */
#include "engine/render/drawable.h"

#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/camera.h"

namespace {

struct Stage {
    std::vector<Drawable*> drawables;
    Event<DrawList&> onPaint;
};

}  // namespace

void Drawable::OnEnable() {
    auto& drawables = PerRun<Stage>().drawables;
    _index = drawables.size();
    drawables.push_back(this);
}

void Drawable::OnDisable() {
    auto& drawables = PerRun<Stage>().drawables;
    // The last entry fills the gap and learns its new index, so removal takes constant time but
    // changes the drawing order.
    drawables[_index] = drawables.back();
    drawables[_index]->_index = _index;
    drawables.pop_back();
}

Painter Drawable::FacingScreen(DrawList& list, Vec3 point, float nearer) {
    const Camera& camera = *Camera::Main();
    Painter painter(list.worldQuads);
    // Clip space is 2 deep from near to far plane: 1 unit nearer in a range of 100 is 0.02.
    painter.FaceScreen(list.viewProjection, point, Vec2(1 / camera.Aspect(), 1) / camera.orthographicSize,
                       2 * nearer / (camera.farPlane - camera.nearPlane));
    return painter;
}

Event<DrawList&>& OnPaint() {
    return PerRun<Stage>().onPaint;
}

void PaintFrame(DrawList& list) {
    list.Clear();
    if (const Camera* camera = Camera::Main(); camera && camera->IsActiveAndEnabled()) {
        list.viewProjection = camera->ViewProjection();
        for (Drawable* drawable : PerRun<Stage>().drawables) drawable->Draw(list);
    }
    // Raised without a camera too.
    OnPaint().Raise(list);
}
