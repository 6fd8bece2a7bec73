/*
 * Follows objects through their life in the World: the order of component hooks, scene loads,
 * destruction in the middle of an event, and asset requests that are answered in a later frame. A
 * Spy component appends a word for each hook to a string owned by the test, so one comparison
 * checks both order and number. Handles show when an object is really gone, since they turn false
 * with it.
 */
#include "engine/scene/asset_catalog.h"
#include "support/engine_test.h"

namespace {

using WorldTest = EngineTest;

struct Spy : Component {
    // Hooks write through the pointer without a check, so notes must be set before the first of
    // them runs.
    void Note(const char* hook) const { *notes += std::string(hook) + ' '; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    std::string* notes = nullptr;
};

ObjectTemplate SpyTemplate(std::string& notes) {
    // The spy sits on a child, so its hooks also show that changes to the parent reach down the
    // tree. Its pointer is set after Add returns, which means Awake has to wait until the template
    // has finished building.
    return {"Spy", [&notes](SceneObject& object) { object.AddChild("Child").Add<Spy>().notes = &notes; }};
}

TEST_F(WorldTest, HooksFollowTheObjectsLife) {
    std::string notes;
    const Handle<SceneObject> object = Instantiate(SpyTemplate(notes));
    const Handle<Spy> spy = object->GetInChildren<Spy>();
    Frames();
    object->SetActive(false);
    Frames();
    object->SetActive(true);
    object->Destroy();
    // Destroy only marks the object: it still gets the update and late update of the next frame,
    // then disable and destroy. The second enable brings no second start.
    EXPECT_TRUE(spy);
    Frames(2);
    EXPECT_EQ(notes, "awake enable start update late disable enable update late disable destroy ");
    EXPECT_FALSE(object);
    EXPECT_FALSE(spy);
}

TEST_F(WorldTest, LeavingHasOneOrderAndAKillHasNoHooks) {
    std::string notes;
    Instantiate(SpyTemplate(notes));
    Restart();
    // Restart stands for a kill, so neither disable nor destroy is noted. No frame has run either,
    // hence no start. The exchange empties the string for the second half.
    EXPECT_EQ(std::exchange(notes, ""), "awake enable ");

    Instantiate(SpyTemplate(notes));
    runtime->Pause();
    runtime->Resume();
    runtime->Quit();
    EXPECT_EQ(notes, "awake enable blur pause resume focus blur pause quit disable destroy ");
}

TEST_F(WorldTest, OnlyPersistentObjectsSurviveASceneLoad) {
    const Handle<SceneObject> passing = SceneObject::Create("Passing");
    const Handle<SceneObject> staying = SceneObject::Create("Staying");
    staying->MarkPersistent();
    World::Current().RegisterScene("Next", [] { SceneObject::Create("New"); });
    World::Current().RequestScene("Next");
    Frames();
    EXPECT_TRUE(World::Current().IsLoaded("Next"));
    EXPECT_FALSE(passing);
    EXPECT_TRUE(staying);
}

TEST_F(WorldTest, ADestroyedComponentHearsNothingMore) {
    Event<> event;
    int heard = 0;
    auto& component = Make<Component>();
    // Subscribed first, so it runs first and destroys the component while the same Raise still has
    // the component's listener ahead of it.
    const Subscription destroyer = event.Subscribe([&] { component.Object().DestroyImmediate(); });
    component.Listen(event, [&] { ++heard; });
    event.Raise();
    EXPECT_EQ(heard, 0);
}

TEST_F(WorldTest, TheCatalogueAnswersLaterAndMakesNothingThatWasReleased) {
    AssetCatalog& catalog = AssetCatalog::Current();
    catalog.AddTemplate("Box", [](SceneObject&) {});
    SceneObject& parent = SceneObject::Create("Parent");
    const AssetLoad made = catalog.InstantiateAsync("Box", parent);
    const AssetLoad unknown = catalog.LoadAsync("../Box");
    // Released before a frame has passed, so the parent ends up with one child and not two.
    catalog.InstantiateAsync("Box", parent).Release();
    EXPECT_FALSE(made.IsDone());
    Frames();
    EXPECT_THAT(parent.Children(), testing::ElementsAre(made.Instance()));
    EXPECT_TRUE(unknown.IsDone());
    EXPECT_FALSE(unknown.Succeeded());
}

}  // namespace
