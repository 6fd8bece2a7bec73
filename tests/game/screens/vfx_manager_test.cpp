/*
 * Checks the pools of visual effects: spawning by name, the return of an effect when it ends or is
 * stopped, and growth when a pool is empty. Each test makes one manager from a list of pools and
 * reaches it through its instance, as Play does. Mistakes are counted in the log.
 */
#include "game/screens/effects/vfx_manager.h"

#include <vector>

#include "engine/animation/particle_system.h"
#include "support/engine_test.h"

namespace {

class VFXManagerTest : public EngineTest {
protected:
    static void BuildSpark(SceneObject& object) {
        object.Add<ParticleSystem>(BurstStyle{.sprite = "coin", .seconds = 0.5f});
        object.Add<VFXItem>();
    }
    static VFXManager& MakeManager(const std::vector<VFXManager::VFXPool>& pools) {
        // The pools are assigned only after Add has returned, so the manager has to read them
        // later than that, yet before Instantiate ends: the log is checked with no frame between.
        const auto build = [&](SceneObject& object) { object.Add<VFXManager>().vfxPools = pools; };
        return *Instantiate({"Effects", build}).Get<VFXManager>();
    }
    static SceneObject* Play(const char* name) {
        return VFXManager::Instance().SpawnVFX(name, {1, 2, 3}, NO_ROTATION);
    }
};

TEST_F(VFXManagerTest, EffectsReturnByThemselvesAndThePoolGrowsOnlyWhenEmpty) {
    const VFXManager& manager = MakeManager({{{"Spark", BuildSpark}, 2}});
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Play("Spark")->Position(), Vec3(1, 2, 3));
        // A spark lasts 500 ms. At 400 all three still play; at 600 all are back and inactive. The
        // second round reuses them, so the children stay at three, one more than the pool began
        // with.
        Wait(400);
        EXPECT_EQ(manager.Object().GetAllInChildren<VFXItem>().size(), 3u);
        Wait(200);
        EXPECT_FALSE(manager.Object().GetInChildren<VFXItem>());
    }
    EXPECT_EQ(manager.Object().Children().size(), 3u);
}

TEST_F(VFXManagerTest, AnEffectThatIsStoppedEarlyIsNotHandedOutTwice) {
    MakeManager({{{"Spark", BuildSpark}, 1}});
    SceneObject* stopped = Play("Spark");
    Frames(5);
    stopped->Get<VFXItem>()->StopEffect();
    EXPECT_FALSE(stopped->IsActiveSelf());
    // This passes the moment at which the spark would have ended by itself. Had it been returned a
    // second time, both calls below would get the same object.
    Wait(1000);
    EXPECT_EQ(Play("Spark"), stopped);
    EXPECT_NE(Play("Spark"), stopped);
}

TEST_F(VFXManagerTest, MistakesInThePoolsCostALineEach) {
    // The first pool has no template, and the last repeats a name. The first "Plain" wins, which
    // is why playing it finds no effect component.
    VFXManager& manager = MakeManager({{}, {{"Plain", [](SceneObject&) {}}, 1}, {{"Plain", BuildSpark}, 1}});
    EXPECT_EQ(log.Count("is not assigned"), 1);
    EXPECT_EQ(log.Count("Duplicate VFX template: Plain"), 1);
    EXPECT_FALSE(Play("Smoke"));
    EXPECT_EQ(log.Count("VFX not found: Smoke"), 1);
    const SceneObject* plain = Play("Plain");
    EXPECT_EQ(log.Count("No effect component"), 1);

    const Handle<SceneObject> stranger = SceneObject::Create("Stranger");
    // An object that came from no pool is destroyed, while the plain one stays active, having no
    // effect whose end could return it.
    manager.ReturnVFX(*stranger);
    Wait(1000);
    EXPECT_FALSE(stranger);
    EXPECT_TRUE(plain->IsActiveSelf());
}

}  // namespace
