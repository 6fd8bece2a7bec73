/*
 * Builds common tweens on TweenHandle::Start. Apart from Value, which is given its start, they
 * read the object's current state in the begin function and return a step that applies the eased
 * ratio to it. The closures hold plain references to the object; this works because it is also the
 * tween's target, and no step runs once the target is gone.
 */
#include "engine/animation/tweens.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace {

/// The offset of a shake as a function of its ratio: straight swings between random points.
std::function<Vec3(float)> PlanShake(const Tweens::Shake& shake) {
    Random& random = Random::Effects();
    // At least two swings, so that one point lies between the resting ends. The defaults, 10 a
    // second for 0.3 seconds, give 3 swings and 4 points.
    const int swings = std::max(static_cast<int>(shake.vibrato * shake.seconds), 2);
    // The first and last points stay zero, so a shake starts and ends at rest.
    std::vector<Vec3> points(swings + 1, Vec3(0));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        // Half a turn back, give or take the randomness.
        angle += 180 + random.Range(-shake.randomness, shake.randomness);
        const Vec3 direction = FromEuler({45, angle, 0}) * VEC3_FORWARD;
        // With 3 swings and fading, the two inner points get 1 and 2/3 of the strength.
        points[i] = direction * shake.strength * (shake.fadeOut ? 1 - float(i - 1) / swings : 1);
    }
    return [points, swings](float t) {
        // With 3 swings, a ratio of 0.5 gives 1.5, halfway from point 1 to point 2. At 1 the limit
        // keeps the last pair in range.
        const int swing = std::min(static_cast<int>(t * swings), swings - 1);
        return glm::mix(points[swing], points[swing + 1], t * swings - swing);
    };
}

}  // namespace

TweenHandle Tweens::Value(Lifetime target, float from, float to, float seconds,
                          std::function<void(float)> set) {
    return TweenHandle::Start(target, seconds, [=] { return [=](float t) { set(glm::mix(from, to, t)); }; });
}

TweenHandle Tweens::Move(SceneObject& object, Vec3 to, float seconds) {
    return Property(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

TweenHandle Tweens::LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

TweenHandle Tweens::Scale(SceneObject& object, float to, float seconds) {
    return Property(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, Vec3(to), seconds);
}

TweenHandle Tweens::LocalRotate(SceneObject& object, Quat to, float seconds) {
    return TweenHandle::Start(&object, seconds, [&object, to] {
        return [&object, to, from = object.LocalRotation()](float t) {
            object.SetLocalRotation(glm::slerp(from, to, t));
        };
    });
}

TweenHandle Tweens::LocalSpin(SceneObject& object, float degrees, Vec3 axis, float seconds) {
    return TweenHandle::Start(&object, seconds, [=, &object] {
        return [=, &object, from = object.LocalRotation()](float t) {
            // Scales the angle instead of blending rotations, so 720 degrees makes two full turns.
            // Multiplying from the left keeps the axis in the parent's space.
            object.SetLocalRotation(AngleAxis(degrees * t, axis) * from);
        };
    });
}

TweenHandle Tweens::LocalJump(SceneObject& object, Vec3 to, float power, float seconds) {
    return TweenHandle::Start(&object, seconds, [=, &object] {
        return [=, &object, from = object.LocalPosition()](float t) {
            // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so a power of 2 peaks 2 units
            // above the line. The last step sets the exact target, free of rounding.
            object.SetLocalPosition(t == 1 ? to
                                           : glm::mix(from, to, t) + VEC3_UP * (power * 4 * t * (1 - t)));
        };
    });
}

TweenHandle Tweens::ShakePosition(SceneObject& object, const Shake& shake) {
    return TweenHandle::Start(&object, shake.seconds, [&object, shake] {
        return [&object, offset = PlanShake(shake), rest = object.LocalPosition()](float t) {
            object.SetLocalPosition(rest + offset(t));
        };
    });
}

TweenHandle Tweens::ShakeRotation(SceneObject& object, const Shake& shake) {
    return TweenHandle::Start(&object, shake.seconds, [&object, shake] {
        return [&object, offset = PlanShake(shake), rest = object.LocalRotation()](float t) {
            // The offset serves as Euler angles, so the strength is in degrees here.
            object.SetLocalRotation(rest * FromEuler(offset(t)));
        };
    });
}
