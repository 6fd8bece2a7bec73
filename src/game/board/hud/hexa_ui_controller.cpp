/*
 * Writes the level's number, goals and scores into the widgets of the HUD, mostly in answer to the
 * events that Awake subscribes to. Goals are read from the game manager's level data at each
 * update, so no copy here can go stale. RefreshUI leaves the goal groups hidden until
 * OpenScoreAnims shows those the level has. Popups offered during a level go through
 * CheckAndShowPopup, which records them so that DropWaitingPopups can withdraw the ones still
 * waiting.
 */
#include "game/board/hud/hexa_ui_controller.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/weak.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "game/board/boosters/booster_type.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/board/play/hexa_event_controller.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/flow/game_const.h"
#include "game/flow/game_master.h"
#include "game/framework/localization/localization.h"
#include "game/framework/ui/static_lock.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/screens/goals/goal_task_anim_controller.h"
#include "game/screens/popups/out_of_slot_popup.h"
#include "game/screens/settings/setting_base.h"
#include "game/screens/support/button_show_popup.h"

using Quendal::GameFramework::Localized;

namespace {

/// What the level has queued, which may not have shown yet.
std::vector<Handle<UIPopup>>& QueuedPopups() {
    struct Holder {
        std::vector<Handle<UIPopup>> popups;
    };
    return PerRun<Holder>().popups;
}

}  // namespace

const HexaLevelData& HexaUIController::Data() {
    // An empty level stands in when there is no manager or no level data, so callers read goals
    // without a null check.
    static const HexaLevelData NONE;
    const HexaGameManager* manager = HexaGameManager::Instance();
    return manager && manager->LevelData() ? *manager->LevelData() : NONE;
}

void HexaUIController::Awake() {
    HexaGameManager::SetUIController(this);
    Listen(SettingBase::onCheatActivated(), &HexaUIController::SetActiveCheatButton);
    Listen(HexaTileMoveController::onBoosterFinished(), &HexaUIController::OnBoosterBoosterUsed);
    Listen(HexaEventController::onGainScoreEvent(), &HexaUIController::UpdateTileScoreUI);
    Listen(HexaEventController::onGainIceScore(), &HexaUIController::UpdateIceScoreUI);
    Listen(HexaEventController::onGainWoodScore(), &HexaUIController::UpdateWoodScoreUI);
}

Vec3 HexaUIController::GetTileIconPos() const {
    // About as far from the camera as the board is.
    constexpr float DISTANCE = 10;
    // The icon is placed for the interface camera and the result is for the main one. Viewport
    // coordinates mean the same part of the screen to both, so the point is carried over through
    // them.
    const Vec2 viewport = Canvas::Main()->UICamera().WorldToViewportPoint(tileIcon->Object().Position());
    return Camera::Main()->ViewportToWorldPoint({viewport, DISTANCE});
}

void HexaUIController::RefreshUI() {
    levelText->SetText(Localized("UI_LEVEL", std::to_string(GameMaster::Instance()->DisplayLevel())));
    for (const auto& group : {tileScoreGroup, iceScoreGroup, woodScoreGroup}) group->SetActive(false);
    UpdateTileScoreUI(0);
    UpdateIceScoreUI(0);
    UpdateWoodScoreUI(0);
    ClosePanelsAnim();
    // Level 0 is played without the settings button and the coin bar.
    const bool pastFirstLevel = GameMaster::Instance()->CurrentLevel() > 0;
    settingButton->SetActive(pastFirstLevel);
    coinbar->SetActive(pastFirstLevel);
}

void HexaUIController::PlayGoalTaskAnim() {
    SetupGoalTaskAnim();
    goalTaskAnim->PlayAnim();
}

void HexaUIController::SetupGoalTaskAnim() {
    goalTaskAnim->SetupGoalTaskAnim(Data());
}

void HexaUIController::UpdateScoreUI(int score, int maxScore, Label& label) {
    label.SetText(fmt::format("{}/{}", score, maxScore));
}

void HexaUIController::UpdateTileScoreUI(int score) {
    const int goal = Data().maxScore;
    UpdateScoreUI(score, goal, *scoreText);
    // A level with no tile goal keeps the bar empty instead of dividing by zero. The casts matter
    // too: 30 of 120 fills 0.25, where integer division would give 0.
    progressFill->SetFillAmount(goal > 0 ? static_cast<float>(score) / static_cast<float>(goal) : 0);
}

void HexaUIController::UpdateIceScoreUI(int score) {
    UpdateScoreUI(score, Data().maxIce, *iceText);
}

void HexaUIController::UpdateWoodScoreUI(int score) {
    UpdateScoreUI(score, Data().maxWood, *woodText);
}

void HexaUIController::OpenScoreAnims() {
    constexpr float ALONE_SCALE = 1.3f;
    const HexaLevelData& data = Data();
    for (const auto& group : {iceScoreGroup, woodScoreGroup}) {
        // Ice and wood are drawn larger when there is no tile goal beside them.
        const float scale = data.maxScore > 0 ? 1 : ALONE_SCALE;
        auto& rect = *group->Get<RectTransform>();
        // The row makes room for the group by its size.
        rect.SetSizeDelta(rect.SizeDelta() * (scale / group->LocalScale().x));
        // Comes after the size, which is multiplied by the new scale over the current one, so that
        // repeated calls do not add up. At scale 1 a width of 100 becomes 130; a second call
        // multiplies by 1.3 / 1.3 and leaves it, and a level with a tile goal brings it back to
        // 100.
        group->SetLocalScale(Vec3(scale));
    }
    tileScoreGroup->SetActive(data.maxScore > 0);
    iceScoreGroup->SetActive(data.maxIce > 0);
    woodScoreGroup->SetActive(data.maxWood > 0);
}

bool HexaUIController::IsPanelOpen() const {
    return std::any_of(boosterPanels.begin(), boosterPanels.end(),
                       [](const auto& panel) { return panel->IsActiveSelf(); });
}

void HexaUIController::ClosePanelsAnim() {
    // Without this test each refresh and each finished booster would play the fly-in again with no
    // panel to close.
    if (!IsPanelOpen()) return;
    for (const auto& panel : boosterPanels) panel->SetActive(false);
    UIAnimator->Play("FlyInAnim", UIAnimator->IsActiveAndEnabled() ? 0 : 1);
}

void HexaUIController::CloseBoosterPanels() {
    const auto close = [this] {
        // The board does not disarm under a running chain, and the panel must not say otherwise.
        if (HexaTileMoveController::IsMoving()) return;
        ClosePanelsAnim();
        HexaGameManager::Instance()->SetCurrentBooster(Cellvane::BoosterType::NONE);
    };
    StaticLock::TryExecute(Weak(this, close), GameConst::DELAY_BUTTON);
}

void HexaUIController::OnBackPressed() {
    if (IsPanelOpen()) return CloseBoosterPanels();
    if (HexaGameManager::Instance()->IsPlaying())
        settingButton->Get<ButtonShowPopup>()->OnButtonPressed(true);
}

UIPopup* HexaUIController::CheckAndShowPopup(const std::string& name) {
    if (UIPopup::IsInQueue(name)) return nullptr;
    UIPopup* popup = UIPopup::ShowByName(name, true);
    if (popup) {
        std::vector<Handle<UIPopup>>& queued = QueuedPopups();
        // Handles of popups that have since been destroyed compare equal to null; dropping them
        // keeps the list from growing during a level.
        std::erase(queued, nullptr);
        queued.emplace_back(popup);
    }
    return popup;
}

// The list is emptied before the first Hide, so a popup queued as a consequence would not disturb
// the loop.
void HexaUIController::DropWaitingPopups() {
    // What the level offered belongs to the level: home must not inherit it.
    for (const Handle<UIPopup>& popup : std::exchange(QueuedPopups(), {})) {
        // A popup that is already showing is left alone.
        if (popup && popup->IsWaiting()) popup->Hide(true);
    }
}

// True when this call queued the popup, even if it carries no OutOfSlotPopup to fill in. False
// when one was in the queue already or none could be shown by that name.
bool HexaUIController::ShowOutOfSlot(const Loss& loss) {
    const UIPopup* popup = CheckAndShowPopup(UINameConstants::OutOfSlot);
    if (auto* outOfSlot = popup ? popup->Object().Get<OutOfSlotPopup>() : nullptr)
        outOfSlot->SetUpPopup(loss.tiles, loss.wood, loss.ice, loss.lostCount);
    return popup != nullptr;
}
