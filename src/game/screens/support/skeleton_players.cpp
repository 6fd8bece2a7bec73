/*
 * Plays skeleton animations, either as a timed list or one at a time on request. The list runs as
 * a task that starts on enabling and is cancelled on disabling or by Close.
 */
#include "game/screens/support/skeleton_players.h"

#include <utility>

#include "engine/core/waits.h"
#include "engine/scene/scene_object.h"

Task<> SkeletonUIAnimator::PlaySequence() {
    for (const AnimAndDuration& step : animPlayOrder) {
        // A duration of 0 loops the animation but also waits for no time, so such a step holds
        // only as the last of the list.
        if (skeletonUI) skeletonUI->SetAnimation(0, step.animationName, step.duration == 0);
        co_await DelaySeconds(step.duration);
    }
}

void SkeletonUIAnimator::Close(const std::string& name, bool loop) {
    // The exchange comes first, so the first request uses up the flag even if there is nothing to
    // play it on, and later ones are ignored.
    if (std::exchange(_isClosed, true) || !skeletonUI || !Object().IsActiveInHierarchy()) return;
    // Without this, the next step of the list would replace the requested animation.
    _sequence.Cancel();
    skeletonUI->SetAnimation(0, name, loop);
}

void SkeletonExposeFunctions::ResetSkeletonAnim(int trackIndex) {
    if (!skeleton) return;
    skeleton->ClearTrack(trackIndex);
    skeleton->SetToSetupPose();
}

void SkeletonExposeFunctions::PlaySkeletonAnim(const std::string& name, float timeScale) {
    if (skeleton) skeleton->SetAnimation(0, name, false, timeScale);
}

void SkeletonExposeFunctions::PlayLoopSkeletonAnim(const std::string& name) {
    if (skeleton) skeleton->SetAnimation(0, name, true);
}

void SkeletonExposeFunctions::Awake() {
    if (!skeleton) skeleton = Object().Get<Skeleton>();
}
