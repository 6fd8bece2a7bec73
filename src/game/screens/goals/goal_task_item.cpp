/*
 * Moves a goal's icon from its place in the presentation to the HUD and back. PlayAnim hangs the
 * icon under the destination and tweens it there, and ResetParent undoes all of this, even in
 * mid-flight.
 */
#include "game/screens/goals/goal_task_item.h"

#include "engine/animation/ease.h"
#include "engine/animation/tween_handle.h"
#include "engine/animation/tweens.h"
#include "engine/core/weak.h"
#include "engine/scene/scene_object.h"

void GoalTaskItem::PlayAnim() {
    if (!destTrans || !Object().IsActiveSelf()) return;
    RectTransform& rect = *itemTrans;
    SceneObject& icon = rect.Object();
    rect.overrideSorting = true;
    icon.SetParent(&destTrans->Object(), true);
    // Read after the change of parent, so it is the offset from the destination, and shrinking it
    // to zero brings the icon there.
    const Vec3 start = icon.LocalPosition();
    const Vec3 outwards = icon.Position().x >= 0 ? VEC3_RIGHT : -VEC3_RIGHT;
    Tweens::Value(&icon, 1, 0, IconFlyTime,
                  [&icon, start, outwards, swing = flyCurve](float v) {
                      // As v falls from 1 to 0, the offset fades while the curve is read from 0 to
                      // 1. At v = 0.25, a quarter of the offset remains and the swing is read at
                      // 0.75. The curve must end at 0 for the icon to land exactly.
                      icon.SetLocalPosition(start * v + outwards * swing(1 - v));
                  })
        .SetEase(Ease::InQuad)
        .OnComplete(Weak(this, [this] {
            itemTrans->overrideSorting = false;
            onArrival.Raise();
        }));
    Tweens::Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, destSize, IconFlyTime)
        .SetEase(Ease::InOutBounce);
    Tweens::Scale(icon, 1, IconFlyTime);
}

void GoalTaskItem::ResetParent() {
    SceneObject& icon = itemTrans->Object();
    // The tweens are bound to two owners, the icon and its rect, and one left running would
    // overwrite the reset.
    TweenHandle::KillAll(&icon);
    TweenHandle::KillAll(itemTrans);
    itemTrans->overrideSorting = false;
    icon.SetParent(&originTrans->Object());
    icon.SetLocalPosition(Vec3(0));
    icon.SetLocalScale(Vec3(1));
    itemTrans->SetSizeDelta(startSize);
}
