#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/board/level/hexa_level_data.h"

class GoalTaskItem;

class HexaUIController;

/// Presents a level's goals as it starts, and then offers the free unit of a booster that the level unlocks.
class GoalTaskAnimController : public Component {
public:
    /// Raised when the icons start to fly.
    static Event<>& onGoalTaskAnimDone();

    void SetupGoalTaskAnim(const HexaLevelData& data);
    void Reset();
    void SetActiveGoal(int index, int score);
    void PlayAnim();
    /// The clip "ShowGoalTask" calls it once.
    void OnDoneShowUpAnim();

    Event<> setUpEvent;

    Handle<HexaUIController> UIController;
    /// Tiles, ice, wood.
    std::vector<Handle<GoalTaskItem>> goalTaskItems;
    Handle<Animator> animator;
    Handle<Label> levelText;
};
