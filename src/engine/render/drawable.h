#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"

/// The base of whatever is drawn in the world, while it is enabled.
class Drawable : public Component {
public:
    virtual void Draw(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// A painter of world quads that face the screen at `point`, in world units, `nearer` to the camera than
    /// it.
    static Painter FacingScreen(DrawList& list, Vec3 point, float nearer);

private:
    friend void PaintFrame(DrawList& list);

    size_t _index = 0;
};

/// Raised with each frame's draw list once the world is in it, for the backdrop and the canvas to add
/// themselves.
Event<DrawList&>& OnPaint();

/// Fills the list with the frame as it is now.
void PaintFrame(DrawList& list);
