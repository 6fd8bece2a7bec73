/*
 * Runs tweens from a per-run list that owns their states, while handles only refer to them. In
 * each Tweens phase, Advance adds the frame's time to the tweens outside sequences and calls Seek,
 * which runs the start callback, the step, the update and the completion in that order. A sequence
 * is a tween whose step seeks its parts. Ending a tween only invalidates it; Advance erases it
 * after its loop, so callbacks may start and kill tweens meanwhile.
 */
#include "engine/animation/tween_handle.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

struct detail::TweenState : Tracked {
    bool IsOver() const { return !IsAlive() || target.IsExpired(); }
    void End() { Invalidate(); }

    /// Shows the tween at a time that includes its delay.
    void Seek(double time) {
        // Times that went through float arithmetic can land just short of a boundary; this lets
        // the tween start or finish there anyway.
        constexpr double ROUNDING = 1e-5;
        if (IsOver() || time + ROUNDING < delay) return;
        // Emptied before the call, so that it runs once even if the callback seeks this tween
        // again, as Kill with complete does.
        if (const Action start = std::exchange(onStart, nullptr)) start();
        // The callback may have killed the tween or destroyed its target, which the step must not
        // touch.
        if (IsOver()) return;
        if (!step) step = begin();
        finished = time + ROUNDING >= delay + duration;
        // The last step gets exactly 1 before easing. A duration of 0 always counts as finished
        // here, so it is never divided by.
        step(curve(finished ? 1 : Clamp01(static_cast<float>(time - delay) / duration)));
        if (onUpdate && !IsOver()) onUpdate();
        if (!finished || IsOver()) return;
        // Ended first, so handles already read as empty inside onComplete. The state itself stays
        // in the list until Advance erases it.
        End();
        if (onComplete) onComplete();
    }

    Lifetime target;
    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    /// Set before the last step and its callbacks run.
    bool finished = false;
    std::function<float(float)> curve;
    std::function<TweenHandle::Step()> begin;
    TweenHandle::Step step;
    Action onStart, onUpdate, onComplete;

    Handle<TweenState> sequence;
    std::vector<Handle<TweenState>> parts;
    float lastPartStart = 0;
};

using detail::TweenState;

namespace {

struct RunningTweens {
    void Advance() {
        // The count is fixed up front, so tweens started by callbacks wait for the next frame.
        // Indexing survives a growing list, and the states stay in place behind their pointers.
        for (size_t i = 0, count = list.size(); i < count; ++i) {
            TweenState& tween = *list[i];
            // Parts do not outlive their sequence. Seek then returns at once for the ended tween.
            if (tween.sequence.IsExpired()) tween.End();
            if (!tween.sequence) tween.Seek(tween.elapsed += Time::Delta());
        }
        std::erase_if(list, [](const auto& tween) { return tween->IsOver(); });
    }

    std::vector<std::unique_ptr<TweenState>> list;
    Subscription tick = Runtime::Current().On(FramePhase::Tweens).Subscribe([this] { Advance(); });
};

}  // namespace

TweenHandle TweenHandle::Start(Lifetime target, float seconds, std::function<Step()> begin) {
    TweenState& state = *PerRun<RunningTweens>().list.emplace_back(std::make_unique<TweenState>());
    state.target = target;
    state.duration = std::max(seconds, 0.0f);
    state.begin = std::move(begin);
    TweenHandle handle;
    handle._state = state;
    return handle.SetEase(Ease::OutQuad);
}

TweenHandle TweenHandle::Sequence(Lifetime target) {
    const TweenHandle handle = Start(target, 0, nullptr).SetEase(Ease::Linear);
    TweenState* state = handle._state.Get();
    // The raw pointer is enough because the state itself owns this closure. The duration is read
    // at each step, so parts joined before then count.
    state->begin = [state] {
        return [state](float t) {
            for (const auto& part : state->parts) {
                // Turns the ratio into seconds since the sequence's own delay ended, the clock on
                // which the parts' delays are measured.
                if (part) part->Seek(t * state->duration);
            }
        };
    };
    return handle;
}

void TweenHandle::KillAll(Lifetime target, bool complete) {
    const auto& list = PerRun<RunningTweens>().list;
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        // Empty and expired handles compare equal, so an empty target would otherwise match tweens
        // whose target is gone.
        if (!target || list[i]->target != target) continue;
        TweenHandle handle;
        handle._state = *list[i];
        handle.Kill(complete);
    }
}

bool TweenHandle::AnyRunning() {
    return !PerRun<RunningTweens>().list.empty();
}

template <class Field, class Value>
TweenHandle TweenHandle::Set(Field TweenState::*field, Value value) const {
    if (_state) (*_state).*field = std::move(value);
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    return SetEase([ease](float t) { return Evaluate(ease, t); });
}

TweenHandle TweenHandle::SetEase(std::function<float(float)> curve) const {
    return Set(&TweenState::curve, std::move(curve));
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    return Set(&TweenState::delay, seconds);
}

TweenHandle TweenHandle::OnStart(Action action) const {
    return Set(&TweenState::onStart, std::move(action));
}

TweenHandle TweenHandle::OnUpdate(Action action) const {
    return Set(&TweenState::onUpdate, std::move(action));
}

TweenHandle TweenHandle::OnComplete(Action action) const {
    return Set(&TweenState::onComplete, std::move(action));
}

TweenHandle TweenHandle::Append(TweenHandle part) const {
    // Appending parts of 1 and 2 seconds starts the second at 1 and makes the sequence last 3.
    // Joining one of 4 seconds then also starts it at 1 and stretches the sequence to 5.
    return Set(&TweenState::lastPartStart, Duration()).Join(part);
}

TweenHandle TweenHandle::Join(TweenHandle part) const {
    if (!_state || !part._state) return *this;
    part._state->sequence = _state;
    // Adds to the part's own delay, so that must be set before joining; a later SetDelay would
    // replace the sum.
    part._state->delay += _state->lastPartStart;
    _state->duration = std::max(_state->duration, part._state->delay + part._state->duration);
    _state->parts.push_back(part._state);
    return *this;
}

bool TweenHandle::IsActive() const {
    return _state && !_state->IsOver();
}

float TweenHandle::Duration() const {
    return _state ? _state->duration : 0;
}

float TweenHandle::Remaining() const {
    return IsActive() ? _state->delay + _state->duration - static_cast<float>(_state->elapsed) : 0;
}

void TweenHandle::Kill(bool complete) const {
    // While the last step and its callbacks run, the tween is already completing and must not be
    // sought to its end again.
    if (!_state || (complete && _state->finished)) return;
    if (complete) _state->Seek(_state->delay + _state->duration);
    // Seek normally ends the tween, which empties the handle, so it is checked again.
    if (_state) _state->End();
}
