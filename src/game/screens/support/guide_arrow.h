#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/trail.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

/// Flies its object in an arc, leaving a trail that shows where a stack should go.
class GuideArrow : public Component {
public:
    /// Starts when the flight before it has ended.
    Task<> Guide(Vec3 start, Vec3 dest);
    /// Also ends the flight, and those that wait for it.
    void RemoveGuide();
    bool IsActive() const { return trail->PointCount() > 0; }

    Handle<Trail> trail;
    float travelTime = 1;
    /// The way along the arc, and a factor of its height, over the flight's time.
    Curve animCurve;
    Curve yCurve{{0, 1}, {1, 1}};

private:
    void TurnTowards(Vec3 point);

    int _removals = 0;
};
