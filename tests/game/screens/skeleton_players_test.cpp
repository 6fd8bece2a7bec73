/*
 * Measures the height of a single bone to tell which animation is playing and how far it has come.
 * One player runs a list when its object is activated, and the other plays on request.
 */
#include "game/screens/support/skeleton_players.h"

#include "support/engine_test.h"

namespace {

/// A skeleton whose one bone stands at height 10, and rises by 1 or sinks by 1 in a second.
class SkeletonPlayersTest : public EngineTest {
protected:
    static void Build(SceneObject& object) {
        object.AddChild("Bone").SetLocalPosition({0, 10, 0});
        object.Add<Skeleton>().animations = {{"rise", {1, {{"Bone", Curve()}}}},
                                             {"sink", {1, {{"Bone", Curve{{0, 0}, {1, -1}}}}}}};
    }
    float HeightAfter(int milliseconds) {
        Wait(milliseconds);
        return figure.FindDescendant("Bone")->LocalPosition().y;
    }

    SceneObject& figure = Instantiate({"Figure", Build});
};

TEST_F(SkeletonPlayersTest, TheListPlaysInOrderUntilTheFirstRequestAndLaterOnesAreIgnored) {
    // Inactive while the player is set up, so that the list is complete when activation starts it.
    figure.SetActive(false);
    auto& player = figure.Add<SkeletonUIAnimator>();
    player.skeletonUI = figure.Get<Skeleton>();
    player.animPlayOrder = {{"rise", 2}, {"sink", 0}};
    figure.SetActive(true);
    EXPECT_EQ(HeightAfter(1500), 11);
    // Sink is halfway through its second here, half a unit below 10.
    EXPECT_NEAR(HeightAfter(2000), 9.5f, 0.03f);

    figure.SetActive(false);
    figure.SetActive(true);
    player.PlayAnim("rise");
    player.PlayLoopAnim("sink");
    // The rise holds at 11, so neither the list nor the later sink took over.
    EXPECT_EQ(HeightAfter(3500), 11);
}

TEST_F(SkeletonPlayersTest, ABoundAnimationPlaysAtItsTimeScaleAndAResetRestoresTheSetupPose) {
    auto& player = figure.Add<SkeletonExposeFunctions>();
    player.PlaySkeletonAnim("rise", 0.5f);
    player.PlayLoopSkeletonAnim("unknown");
    // Half speed for one second is half the rise; the unknown name did not interrupt it.
    EXPECT_NEAR(HeightAfter(1000), 10.5f, 1e-3);
    player.ResetSkeletonAnim(0);
    EXPECT_EQ(HeightAfter(500), 10);
}

}  // namespace
