#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween_handle.h"
#include "engine/scene/world.h"
#include "game/board/tray/stack_recipes.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

class HexaStack;

/// The tray of offered stacks: it slides new ones in, lays out saved ones, and saves them.
class HexaStackRandomizer : public SingletonMonoNoAutoGen<HexaStackRandomizer> {
public:
    /// Raised for every slot that is filled, with its stack or null and its index.
    static Event<HexaStack*, int>& onSpawningHexaStack();
    /// Raised when a random trio has been started.
    static Event<>& onSpawnNewStacks();
    /// Raised when the tray has been saved.
    static Event<>& onNewStacksCreated();

    /// A random trio; unless forced, only into an empty tray.
    void SpawnNewRandomStacks(bool forceSpawn);
    /// Lays out one colour string for each slot at once; unless forced, only into an empty tray. A string
    /// that gives no tile leaves its slot empty.
    void SpawnNewStacksWithStrings(const std::vector<std::string>& stackColors, bool force);
    /// Stacks of one colour each, or a random trio when `neededColors` has none in the given range.
    void SpawnDesiredColorStacks(const std::vector<HexaTileColor>& neededColors, int range, int startIndex);
    void RemoveCurrentStacks();
    void SaveCurrentStacks();

    /// For each slot, its stack or null.
    std::vector<HexaStack*> GetListStacks() const;
    /// For each slot, its colour string.
    std::vector<std::string> GetColorStrings() const;
    bool IsEmpty() const;
    /// Whether a random trio is sliding in, or the first has yet to come.
    bool IsSpawning() const { return _isSpawning; }

    void RecalculateRandomness(float playerScorePercent) {
        recipes.RecalculateRandomness(playerScorePercent);
    }
    void SetAuto() { recipes.AutoStack = !recipes.AutoStack; }

    // These make a child of `parent`, or nothing when there is no template or no tile.
    HexaStack* CreateStackWithString(std::string_view data, SceneObject& parent);
    // These leave it at `spawnPos`.
    HexaStack* CreateStackWithTiles(std::string_view text, SceneObject& parent);
    HexaStack* CreateRandomStack(SceneObject& parent);
    HexaStack* CreateStackWithOneColor(SceneObject& parent, HexaTileColor desiredColor);
    HexaStack* CreateRandomStackWithDesiredColors(SceneObject& parent,
                                                  const std::vector<HexaTileColor>& desiredColors);

    /// The slots, in tray order.
    std::vector<Handle<SceneObject>> stackParents;
    ObjectTemplate hexaStackPref;
    /// Where stacks slide in from.
    Handle<SceneObject> spawnPos;
    StackRecipes recipes;

private:
    static constexpr float STACK_MOVE_IN_DELAY = 0.2f;

    int SlotCount() const { return static_cast<int>(stackParents.size()); }
    void SlideIn(HexaStack* stack, int slot);

    bool _isSpawning = true;
    TweenHandle _slides;
};
