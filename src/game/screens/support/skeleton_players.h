#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

struct AnimAndDuration {
    std::string animationName;
    /// 0 loops the animation.
    float duration = 0;
};

/// Plays a list of a skeleton's animations whenever it is enabled, until it is once told to play another.
class SkeletonUIAnimator : public Component {
public:
    void PlayAnim(const std::string& name) { Close(name, false); }
    void PlayLoopAnim(const std::string& name) { Close(name, true); }

    void OnEnable() override { _sequence = Spawn(PlaySequence()); }
    void OnDisable() override { _sequence.Cancel(); }

    Handle<Skeleton> skeletonUI;
    std::vector<AnimAndDuration> animPlayOrder;

private:
    Task<> PlaySequence();
    void Close(const std::string& name, bool loop);

    TaskHandle _sequence;
    bool _isClosed = false;
};

/// Lets a scene bind the animations of a skeleton, by default the one on its own object.
class SkeletonExposeFunctions : public Component {
public:
    void ResetSkeletonAnim(int trackIndex);
    void PlaySkeletonAnim(const std::string& name, float timeScale = 1);
    void PlayLoopSkeletonAnim(const std::string& name);

    void Awake() override;

    Handle<Skeleton> skeleton;
};
