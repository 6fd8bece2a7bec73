/*
 * Compares how singleton bases behave when an instance is missing, doubled, destroyed or asked for
 * after the game has quit. Lasting and Local are created on demand, whereas Placed is only ever
 * found, never made. The last test applies the same keep-the-first rule to a whole scene of
 * services.
 */
#include "game/framework/singletons/global_services.h"
#include "game/framework/singletons/mono_singleton.h"
#include "game/framework/singletons/non_persistent_singleton.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"
#include "support/engine_test.h"

namespace Managers {

// Counts its initialisations, so that a second copy which wrongly ran InitSingleTon would show as
// 2.
struct Lasting : MonoSingleton<Lasting> {
    void InitSingleTon() override { ++initCount; }
    int initCount = 0;
};
struct Local : NonPersistentSingleton<Local> {};
struct Placed : SingletonMonoNoAutoGen<Placed> {};

}  // namespace Managers

namespace {

using namespace Managers;
using SingletonsTest = EngineTest;

TEST_F(SingletonsTest, APersistentManagerIsCreatedOnceAndASecondRemovesItself) {
    Lasting& first = Lasting::Instance();
    EXPECT_EQ(first.Object().name, "Singleton of Lasting");
    EXPECT_TRUE(first.Object().IsPersistent());
    EXPECT_TRUE(Lasting::isTemporaryInstance());
    EXPECT_EQ(log.Count("No instance of Managers::Lasting, a temporary one is created."), 1);

    // The surplus component goes, but the object it was added to stays alive, because other
    // components may live there.
    const SceneObject& other = Make<Lasting>().Object();
    EXPECT_TRUE(other.IsAlive());
    EXPECT_EQ(other.Get<Lasting>(), nullptr);
    EXPECT_EQ(&Lasting::Instance(), &first);
    EXPECT_EQ(first.initCount, 1);

    // The flag is static, so it has to be reset with the runtime or it would leak into the next
    // run.
    Restart();
    EXPECT_FALSE(Lasting::isTemporaryInstance());
}

TEST_F(SingletonsTest, ADestroyedInstanceIsLookedUpAgain) {
    Local::Instance().Object().DestroyImmediate();
    EXPECT_TRUE(Local::Instance().IsAlive());

    // Nothing has been placed yet, so the answer is null rather than a new object.
    EXPECT_EQ(Placed::Instance(), nullptr);
    auto& first = Make<Placed>();
    EXPECT_EQ(Placed::Instance(), &first);
    first.Object().DestroyImmediate();
    EXPECT_FALSE(Placed::IsInstanceValid());
    auto& second = Make<Placed>();
    EXPECT_EQ(Placed::Instance(), &second);

    // Once the game has quit, Instance answers null even though a component has just been made.
    runtime->Quit();
    Make<Placed>();
    EXPECT_EQ(Placed::Instance(), nullptr);
}

TEST_F(SingletonsTest, LoadingTheServicesTwiceKeepsTheFirstCopy) {
    World& world = World::Current();
    world.RegisterScene("Services", [] { SceneObject::Create("Sound").Add<GlobalServices>(); });
    world.LoadScene("Services");
    SceneObject* first = world.Roots().front();
    // The first root survives the scene change and the newly built "Sound" is removed, which
    // leaves the same pointer as the only root.
    world.LoadScene("Services");
    EXPECT_THAT(world.Roots(), testing::ElementsAre(first));
}

}  // namespace
