#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_popup.h"
#include "game/board/boosters/booster_type.h"
#include "game/board/level/hexa_level_data.h"
#include "game/board/play/board_hud.h"
#include "game/screens/main_game_view.h"

class GoalTaskAnimController;

/// The heads-up display over the board: the level, its goals, the booster panels and the buttons along the
/// top.
class HexaUIController : public MainGameView, public BoardHud {
public:
    void SetInteractable(bool isInteractable) override {
        Object().Get<CanvasGroup>()->interactable = isInteractable;
    }
    Vec3 GetTileIconPos() const override;
    /// Shows the level's number and 0 of each goal, with the goal groups hidden.
    void RefreshUI() override;
    void PlayGoalTaskAnim() override;
    void SetupGoalTaskAnim() override;
    void ClosePanelsAnim() override;
    bool ShowOutOfSlot(const Loss& loss) override;
    void DropWaitingPopups() override;
    /// Puts an armed booster away, or else opens the pause popup.
    void OnBackPressed() override;

    static void UpdateScoreUI(int score, int maxScore, Label& label);
    void UpdateTileScoreUI(int score);
    void UpdateIceScoreUI(int score);
    void UpdateWoodScoreUI(int score);
    /// Shows the groups of the goals that the level has.
    void OpenScoreAnims();

    void PlayOpenPanelAnim() { UIAnimator->Play("SpreadOutAnim"); }
    /// The panels' close button.
    void CloseBoosterPanels();
    void OnBoosterBoosterUsed(Cellvane::BoosterType /*type*/) { ClosePanelsAnim(); }
    /// Queues the popup for the level; null when it is in the queue already.
    static UIPopup* CheckAndShowPopup(const std::string& name);
    void SetActiveCheatButton() { cheatButton->SetActive(true); }
    /// A panel only keeps the tap from the board.
    void OnPanelTapped() {}

    void Awake() override;

    Handle<Graphic> progressFill;
    Handle<Label> levelText, scoreText, iceText, woodText;
    Handle<SceneObject> tileScoreGroup, iceScoreGroup, woodScoreGroup;
    std::vector<Handle<SceneObject>> boosterPanels;
    /// Carries a ButtonShowPopup.
    Handle<SceneObject> settingButton;
    Handle<SceneObject> coinbar, cheatButton;
    Handle<Animator> UIAnimator;
    Handle<GoalTaskAnimController> goalTaskAnim;
    Handle<RectTransform> tileIcon;

private:
    /// Has no goals before the first level.
    static const HexaLevelData& Data();
    bool IsPanelOpen() const;
};
