#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/weak.h"
#include "engine/scene/component.h"

/// An animation written as code.
struct Clip {
    float seconds = 1;
    /// Shows the clip at a ratio from 0 to 1. It may hold references to what lives as long as the animator.
    std::function<void(float)> pose;
    bool loops = false;
    /// Actions by the ratio at which they happen, above 0, once for each play or lap.
    std::vector<std::pair<float, Action>> events;
};

/// Plays one of its named clips at a time, while it is enabled. A trigger plays the clip of its name.
class Animator : public Component {
public:
    void AddClip(std::string name, Clip clip) { _clips[std::move(name)] = std::move(clip); }

    /// Shows the clip at once, at that ratio, and plays on from there. An unknown name does nothing.
    void Play(std::string_view name, float normalizedTime = 0);
    /// The clip starts in the frame's animator step, unless the trigger is reset first.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void Stop() { _playing = nullptr; }

    /// Whether any animator is on its way to the end of a clip.
    static bool AnyPlaying();

    void OnEnable() override;
    void OnDisable() override;

    /// At 0, a clip stays at the pose that Play gave it.
    float speed = 1;
    /// Played whenever the animator is enabled.
    std::string defaultClip;

private:
    struct Playing;

    const Clip* FindClip(std::string_view name) const;
    void Schedule();
    void Advance();

    std::map<std::string, Clip, std::less<>> _clips;
    const Clip* _playing = nullptr;
    const Clip* _triggered = nullptr;
    float _ratio = 0;
    bool _scheduled = false;
};
