/*
 * Checks how a level drives its items: each item appends its calls to one shared string, so
 * begins, ticks and ends can be compared in order.
 */
#include "game/flow/level/level.h"

#include "support/engine_test.h"

namespace {

using LevelTest = EngineTest;

struct Item : Cellvane::LevelItem {
    explicit Item(std::string& into) : notes(into) {}
    void BeginLevel() override { notes += "+" + Object().name; }
    void UpdateLevel(float /*dt*/) override { notes += Object().name; }
    void EndLevel() override { notes += "-" + Object().name; }

    std::string& notes;
};

TEST_F(LevelTest, DeletedItemsAreCompactedOutWhileTheLiveOnesTick) {
    auto& level = Make<Cellvane::Level>();
    std::string notes;
    std::map<std::string, Handle<SceneObject>> objects;
    for (const char* name : {"A", "B", "C", "D"})
        objects[name] = level.Object().AddChild(name).Add<Item>(notes).Object();
    level.BeginLevel();
    level.BeginLevel();
    EXPECT_EQ(std::exchange(notes, ""), "+A+B+C+D+A+B+C+D");

    for (const char* name : {"A", "B", "D"}) objects[name]->SetActive(false);
    objects["A"]->SetActive(true);
    level.UpdateLevel(0);
    Frames();
    level.UpdateLevel(0);
    // The text reads as a tick of A and C, the end of B, then A and C again; D is switched off
    // too, yet keeps its object.
    EXPECT_EQ(notes, "AC-BAC");
    EXPECT_FALSE(objects["B"]);
    EXPECT_TRUE(objects["D"]);
}

}  // namespace
