/*
 * Ties a guide to the board's events and chooses which guide a level gets. Start makes the
 * subscriptions: two events spawn GuideTask and two go to virtual handlers, so a derived guide
 * changes its reactions by overriding them.
 */
#include "game/flow/guide/tutorial_base.h"

#include <algorithm>

#include "engine/core/waits.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/board/tray/hexa_stack_randomizer.h"
#include "game/flow/game_master.h"
#include "game/screens/goals/goal_task_anim_controller.h"

Task<> TutorialBase::GuideTask() {
    co_await EndOfFrame();
}

void TutorialBase::Start() {
    // GuideTask is looked up virtually at each event, so an override runs. Every event spawns a
    // fresh run and leaves earlier ones going.
    const auto guide = [this] { Spawn(GuideTask()); };
    Listen(GoalTaskAnimController::onGoalTaskAnimDone(), guide);
    Listen(HexaStackRandomizer::onSpawningHexaStack(), &TutorialBase::AssignNewSpawnedStack);
    Listen(HexaTileMoveController::onDropStack(), &TutorialBase::OnDropStack);
    Listen(HexaTileMoveController::onDoneRotating(), guide);
}

void TutorialSystemHexa::CheckSpawnTutorial() {
    // The previous guide goes first, even when no entry lists the new level. Of several entries
    // that list it, the first is used.
    if (_currentTut) _currentTut->DestroyImmediate();
    const int level = GameMaster::Instance()->DisplayLevel();
    for (const Guide& guide : listTutorials) {
        if (std::find(guide.levelUsed.begin(), guide.levelUsed.end(), level) == guide.levelUsed.end())
            continue;
        _currentTut = Instantiate(guide.guideTemplate, &Object());
        return;
    }
}
