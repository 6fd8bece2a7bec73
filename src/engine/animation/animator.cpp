/*
 * Moves clips forward once a frame for the animators that have something to play. Play and
 * SetTrigger enter the animator in a list kept for the run, whose tick advances its members in the
 * frame's animator phase. There a waiting trigger becomes the playing clip, the pose is shown and
 * the events passed are carried out. An animator with neither a clip nor a trigger then leaves the
 * list.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

struct Animator::Playing {
    void Advance() {
        // The count is fixed beforehand, so an animator that an action schedules waits for the
        // next frame. Indexing holds up when such an addition moves the vector's storage.
        for (size_t i = 0, count = list.size(); i < count; ++i) {
            if (Animator* animator = list[i].Get()) animator->Advance();
        }
        std::erase_if(list, [](const Handle<Animator>& animator) {
            // The flag must match membership of the list, or Schedule would add an animator twice
            // or not at all.
            if (animator) animator->_scheduled = animator->_playing || animator->_triggered;
            return !animator || !animator->_scheduled;
        });
    }

    std::vector<Handle<Animator>> list;
    Subscription tick = Runtime::Current().On(FramePhase::Animators).Subscribe([this] { Advance(); });
};

void Animator::Play(std::string_view name, float normalizedTime) {
    const Clip* clip = FindClip(name);
    if (!clip) return;
    _playing = clip;
    _ratio = normalizedTime;
    clip->pose(Clamp01(_ratio));
    Schedule();
}

void Animator::SetTrigger(std::string_view name) {
    const Clip* clip = FindClip(name);
    if (!clip) return;
    _triggered = clip;
    Schedule();
}

void Animator::ResetTrigger(std::string_view name) {
    if (_triggered == FindClip(name)) _triggered = nullptr;
}

bool Animator::AnyPlaying() {
    const auto& list = PerRun<Playing>().list;
    return std::any_of(list.begin(), list.end(), [](const Handle<Animator>& animator) {
        // Looping clips do not count, as they have no end to wait for.
        return animator && (animator->_triggered || (animator->_playing && !animator->_playing->loops));
    });
}

void Animator::OnEnable() {
    Play(defaultClip);
}

void Animator::OnDisable() {
    _playing = _triggered = nullptr;
}

const Clip* Animator::FindClip(std::string_view name) const {
    const auto clip = _clips.find(name);
    return clip == _clips.end() ? nullptr : &clip->second;
}

void Animator::Schedule() {
    if (!std::exchange(_scheduled, true)) PerRun<Playing>().list.emplace_back(this);
}

void Animator::Advance() {
    if (_triggered) {
        _playing = std::exchange(_triggered, nullptr);
        _ratio = 0;
    }
    // The clip is dropped, not paused, so raising the speed later needs another Play.
    if (speed == 0 || !IsActiveAndEnabled()) _playing = nullptr;
    const Clip* clip = _playing;
    if (!clip) return;

    const float from = _ratio;
    const float to = from + speed * Time::Delta() / clip->seconds;
    // A loop keeps the remainder: from 0.9, a step of 0.2 leads to 1.1 and leaves 0.1.
    _ratio = clip->loops ? std::fmod(to, 1.0f) : std::min(to, 1.0f);
    clip->pose(_ratio);
    // Cleared before the actions run, so that a clip started by one of them is kept.
    if (to >= 1 && !clip->loops) _playing = nullptr;
    for (const auto& [at, action] : clip->events) {
        // The second test catches events after the wrap: with `to` at 1.1, one at 0.05 counts as
        // 1.05.
        if ((at > from && at <= to) || (clip->loops && at + 1 <= to)) action();
    }
}
