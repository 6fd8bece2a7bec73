#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

/// A line of beads that its object leaves behind in the world while emitting. They stay until cleared.
class Trail : public Drawable {
public:
    size_t PointCount() const { return _points.size(); }
    void Clear() { _points.clear(); }

    void LateUpdate() override;
    void Draw(DrawList& list) override;

    bool emitting = false;
    float spacing = 0.55f;
    float width = 0.3f;
    Color color;
    Color outline;

private:
    std::vector<Vec3> _points;
};
