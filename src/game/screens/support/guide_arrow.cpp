/*
 * Moves an object along a Bezier curve in fixed steps while its trail draws the path. The trail's
 * `emitting` flag marks a flight in progress, and a new Guide waits for it to clear. RemoveGuide
 * clears that flag, which also releases the waiting calls, so each call compares `_removals` with
 * the count it began with and gives up if it has changed.
 */
#include "game/screens/support/guide_arrow.h"

#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/scene/scene_object.h"
#include "game/framework/utils/common_utils.h"

namespace CommonUtils = Quendal::GameFramework::CommonUtils;

Task<> GuideArrow::Guide(Vec3 start, Vec3 dest) {
    const int removals = _removals;
    co_await WaitUntil([this] { return !trail->emitting; });
    if (removals != _removals) co_return;
    trail->Clear();
    Object().SetPosition(start);
    trail->emitting = true;
    co_await EndOfFrame();

    // The arc bulges away from the middle: a start at x = 2 moves both control points 3 to the
    // right and 5 up.
    const Vec3 offset(start.x >= 0 ? 3 : -3, 5, 0);
    for (float time = travelTime; time > 0 && removals == _removals; time -= Time::FIXED_DELTA) {
        const float s = 1 - time;
        Vec3 point = CommonUtils::GetBezierPoints(start, start + offset, dest + offset, dest, animCurve(s));
        point.y *= yCurve(s);
        // The turn must come before the move, since TurnTowards takes its direction from the
        // object's present position.
        if (glm::distance(point, dest) >= 1e-5f) TurnTowards(point);
        Object().SetPosition(point);
        co_await NextFixedStep();
    }
    // After a removal the trail may already belong to a newer flight, so an old one must not stop
    // it.
    if (removals == _removals) trail->emitting = false;
}

void GuideArrow::RemoveGuide() {
    ++_removals;
    trail->emitting = false;
    trail->Clear();
}

void GuideArrow::TurnTowards(Vec3 point) {
    Object().SetRotation(LookRotation(VEC3_UP, point - Object().Position()));
}
