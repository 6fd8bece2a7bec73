#pragma once

#include <functional>

#include "engine/animation/tween_handle.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

/// Ready-made tweens. Each starts from what its object has when it starts, and has that object as its target.
namespace Tweens {

struct Shake {
    float seconds = 0.3f;
    Vec3 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// How far, in degrees, a swing may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

TweenHandle Value(Lifetime target, float from, float to, float seconds, std::function<void(float)> set);

/// Takes any property of `owner` that has a getter and a setter to `to`.
template <class Owner, class Getter, class Setter, class T>
TweenHandle Property(Owner& owner, Getter get, Setter set, T to, float seconds) {
    return TweenHandle::Start(&owner, seconds, [&owner, get, set, to] {
        return [&owner, set, to, from = T((owner.*get)())](float t) {
            (owner.*set)(t == 1 ? to : from + (to - from) * t);
        };
    });
}

TweenHandle Move(SceneObject& object, Vec3 to, float seconds);
TweenHandle LocalMove(SceneObject& object, Vec3 to, float seconds);
TweenHandle Scale(SceneObject& object, float to, float seconds);
/// Turns the shorter way.
TweenHandle LocalRotate(SceneObject& object, Quat to, float seconds);
/// Turns by an angle, which may be beyond 360, about an axis of the parent.
TweenHandle LocalSpin(SceneObject& object, float degrees, Vec3 axis, float seconds);
/// One hop that rises `power` above the straight way.
TweenHandle LocalJump(SceneObject& object, Vec3 to, float power, float seconds);
/// Shakes end where they began.
TweenHandle ShakePosition(SceneObject& object, const Shake& shake);
TweenHandle ShakeRotation(SceneObject& object, const Shake& shake);

}  // namespace Tweens
