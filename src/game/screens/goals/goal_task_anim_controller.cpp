/*
 * Runs the presentation of a level's goals. SetupGoalTaskAnim fills in the goals, PlayAnim
 * triggers the animator, and the clip calls back OnDoneShowUpAnim, which sends the icons off and
 * may offer a booster. The goal items are reached by fixed positions, so the list needs at least
 * three.
 */
#include "game/screens/goals/goal_task_anim_controller.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_popup.h"
#include "game/board/boosters/booster_type.h"
#include "game/board/boosters/boosters_config.h"
#include "game/board/hud/hexa_ui_controller.h"
#include "game/flow/game_master.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/screens/goals/goal_task_item.h"
#include "game/screens/goals/unlock_booster_popup.h"

using Cellvane::BoosterType;

Event<>& GoalTaskAnimController::onGoalTaskAnimDone() {
    // PerRun is looked up by type, so a local type keeps this event apart from any other Event<>.
    struct Holder {
        Event<> event;
    };
    return PerRun<Holder>().event;
}

void GoalTaskAnimController::SetupGoalTaskAnim(const HexaLevelData& data) {
    // Icons may still sit at the HUD from an earlier level and must come home before the goals are
    // set.
    Reset();
    SetActiveGoal(0, data.maxScore);
    SetActiveGoal(1, data.maxIce);
    SetActiveGoal(2, data.maxWood);
    if (levelText) levelText->SetText(fmt::format("Level {}", GameMaster::Instance()->DisplayLevel()));
}

void GoalTaskAnimController::Reset() {
    setUpEvent.Raise();
    for (const auto& item : goalTaskItems) item->ResetParent();
}

void GoalTaskAnimController::SetActiveGoal(int index, int score) {
    // A goal with a target of 0 is hidden, and GoalTaskItem::PlayAnim then skips it.
    goalTaskItems.at(index)->Object().SetActive(score > 0);
    goalTaskItems.at(index)->SetScore(score);
}

void GoalTaskAnimController::PlayAnim() {
    UIController->OpenScoreAnims();
    animator->SetTrigger("ShowGoalTask");
}

void GoalTaskAnimController::OnDoneShowUpAnim() {
    for (const auto& item : goalTaskItems) item->PlayAnim();
    onGoalTaskAnimDone().Raise();

    GameMaster& master = *GameMaster::Instance();
    const int id = BoostersConfig::Instance()->GetUnlockedBoosterID(master.DisplayLevel());
    // The range check guards the cast to BoosterType below, and a booster already claimed is not
    // offered again.
    if (id < 0 || id >= static_cast<int>(BoosterType::Count) || master.GetUserProfile().GetClaimState(id))
        return;
    const UIPopup* popup = HexaUIController::CheckAndShowPopup(UINameConstants::UnlockBooster);
    if (auto* unlock = popup ? popup->Object().Get<UnlockBoosterPopup>() : nullptr)
        unlock->Init(static_cast<BoosterType>(id));
}
