#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/core/handle.h"
#include "engine/core/weak.h"

namespace detail {
struct TweenState;
}

/// Refers to a running tween and sets it up. A tween starts in the frame's tween step, eases out
/// quadratically unless told otherwise, and ends silently when its target is destroyed. Once it is over, the
/// handle does nothing.
class TweenHandle {
public:
    /// Is given the eased ratio.
    using Step = std::function<void(float)>;

    TweenHandle() = default;

    /// A tween whose `begin` runs when it starts, reads the start values and gives the step.
    static TweenHandle Start(Lifetime target, float seconds, std::function<Step()> begin);
    /// An empty, linear sequence, to be filled with Append and Join.
    static TweenHandle Sequence(Lifetime target);
    /// Ends all tweens of a target where they are or, with `complete`, at their ends.
    static void KillAll(Lifetime target, bool complete = false);
    static bool AnyRunning();

    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetEase(std::function<float(float)> curve) const;
    TweenHandle SetDelay(float seconds) const;
    TweenHandle OnStart(Action action) const;
    TweenHandle OnUpdate(Action action) const;
    TweenHandle OnComplete(Action action) const;

    /// Makes `part` run after all that this sequence holds.
    TweenHandle Append(TweenHandle part) const;
    /// Makes `part` start together with the last one appended.
    TweenHandle Join(TweenHandle part) const;

    bool IsActive() const;
    /// Without the delay.
    float Duration() const;
    float Remaining() const;
    void Kill(bool complete = false) const;

private:
    template <class Field, class Value>
    TweenHandle Set(Field detail::TweenState::*field, Value value) const;

    Handle<detail::TweenState> _state;
};
