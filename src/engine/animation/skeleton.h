#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

/// How a bone differs from its setup pose, as curves over an animation's ratio.
struct BoneTimeline {
    /// The name of a descendant of the skeleton's object.
    std::string bone;
    std::optional<Curve> rise;
    std::optional<Curve> degrees;
    std::optional<Curve> scale;
};

struct SkeletonAnimation {
    float seconds = 1;
    std::vector<BoneTimeline> timelines;
};

/// A 2D skeleton whose bones are scene objects, and whose setup pose is the one they have when it wakes.
class Skeleton : public Component {
public:
    /// Starts an animation on a track, in place of the one there. An unknown name does nothing.
    void SetAnimation(int track, const std::string& name, bool loop, float timeScale = 1);
    void ClearTrack(int track) { _tracks.erase(track); }
    void SetToSetupPose();

    void Awake() override;
    void Update() override;

    std::map<std::string, SkeletonAnimation> animations;

private:
    struct Bone {
        Handle<SceneObject> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Track {
        std::string name;
        bool loop = false;
        float timeScale = 1;
        float ratio = 0;
    };

    void Pose(const BoneTimeline& timeline, float ratio);

    std::map<std::string, Bone> _bones;
    std::map<int, Track> _tracks;
};
