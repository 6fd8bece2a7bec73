/*
 * Plays curve animations on bones that are scene objects. Awake finds the objects named by the
 * timelines and keeps their transforms as the setup pose. Update advances each track's ratio and
 * passes its timelines to Pose, which works from the stored setup pose and not from the last
 * frame, so offsets never pile up. Tracks run in rising index order, so a higher one overwrites
 * bones it shares with a lower one.
 */
#include "engine/animation/skeleton.h"

#include <cmath>

#include "engine/core/time.h"

void Skeleton::SetAnimation(int track, const std::string& name, bool loop, float timeScale) {
    if (animations.contains(name)) _tracks[track] = {name, loop, timeScale};
}

void Skeleton::SetToSetupPose() {
    // A timeline without curves makes Pose use its resting values.
    for (const auto& bone : _bones) Pose({bone.first}, 0);
}

void Skeleton::Awake() {
    for (const auto& animation : animations) {
        for (const BoneTimeline& timeline : animation.second.timelines) {
            if (SceneObject* bone = Object().FindDescendant(timeline.bone)) {
                _bones[timeline.bone] = {bone, bone->LocalPosition(), bone->LocalRotation(),
                                         bone->LocalScale()};
            }
        }
    }
}

void Skeleton::Update() {
    for (auto& [index, track] : _tracks) {
        // The frame that brings a track to 1 or beyond still poses it; afterwards its bones are
        // left alone.
        if (track.ratio >= 1) continue;
        const SkeletonAnimation& animation = animations.at(track.name);
        track.ratio += track.timeScale * Time::Delta() / animation.seconds;
        // Keeps the overshoot: 1.05 becomes 0.05.
        if (track.loop) track.ratio = std::fmod(track.ratio, 1.0f);
        for (const BoneTimeline& timeline : animation.timelines) Pose(timeline, track.ratio);
    }
}

void Skeleton::Pose(const BoneTimeline& timeline, float ratio) {
    const auto found = _bones.find(timeline.bone);
    if (found == _bones.end() || !found->second.object) return;
    const Bone& bone = found->second;
    const auto at = [ratio](const std::optional<Curve>& curve, float rest) {
        return curve ? (*curve)(ratio) : rest;
    };
    bone.object->SetLocalPosition(bone.position + VEC3_UP * at(timeline.rise, 0));
    bone.object->SetLocalRotation(bone.rotation * AngleAxis(at(timeline.degrees, 0), VEC3_FORWARD));
    bone.object->SetLocalScale(bone.scale * at(timeline.scale, 1));
}
