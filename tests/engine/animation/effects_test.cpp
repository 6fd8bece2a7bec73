/*
 * Checks a particle burst through its quad count and its stop event, and a trail through its
 * number of points, after stepping a known number of frames.
 */
#include <vector>

#include "engine/animation/particle_system.h"
#include "engine/animation/trail.h"
#include "support/engine_test.h"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ABurstPlaysItsChildrenTooAndReportsOnlyItsOwnNaturalEnd) {
    SceneObject& object = SceneObject::Create("Burst");
    auto& burst =
        object.Add<ParticleSystem>(BurstStyle{.sprite = "coin", .count = 7, .seconds = 0.5f, .reach = 0.5f});
    auto& child = object.AddChild("Sparks").Add<ParticleSystem>(BurstStyle{.sprite = "coin", .seconds = 2});
    int stops = 0;
    burst.Listen(burst.onStopped, [&] { ++stops; });
    const auto painted = [&] {
        std::vector<Quad> quads;
        burst.Paint(Painter(quads));
        return quads.size();
    };

    burst.Play();
    Frames(20);
    burst.Play();
    // Playing again starts the burst afresh: 35 frames after the first Play it is still whole,
    // though it lasts only 30. The next 15 frames end the second run, with a single stop report.
    Frames(15);
    EXPECT_EQ(painted(), 7u);
    EXPECT_EQ(stops, 0);
    Frames(15);
    EXPECT_EQ(painted(), 0u);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(child.IsPlaying());
}

TEST_F(EffectsTest, ATrailSpacesItsBeadsEvenlyHoweverFastItsObjectMoves) {
    auto& trail = Make<Trail>();
    trail.spacing = 1;
    trail.emitting = true;
    Frames();
    trail.Object().SetPosition({5.5f, 0, 0});
    Frames();
    // One bead where the trail began and one for each whole unit of the 5.5 moved make six.
    EXPECT_EQ(trail.PointCount(), 6u);
    trail.emitting = false;
    trail.Object().SetPosition({9, 0, 0});
    Frames();
    EXPECT_EQ(trail.PointCount(), 6u);
}

}  // namespace
