/*
 * Connects play to its consequences: game events and the one-second ticker lead to win checks,
 * tray randomness, attempt counts and saves. Deciding an outcome is separate from acting on it, as
 * CheckWin and CheckLose merely tell the level, whose state machine calls WinGame or LoseGame in
 * turn. The phase decides when scores and outcomes count, and _canSaveProgress decides when
 * unforced saves are written.
 */
#include "game/board/play/hexa_game_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/ui/ui_popup.h"
#include "game/analytics/events/analytics.h"
#include "game/board/boosters/booster_modes.h"
#include "game/board/input/field_rotation.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/play/attempt_counters.h"
#include "game/board/play/hexa_event_controller.h"
#include "game/board/tray/hexa_stack_randomizer.h"
#include "game/flow/game_master.h"
#include "game/flow/level/level.h"
#include "game/flow/lives/heart_system.h"
#include "game/framework/clock/timer_handler.h"
#include "game/framework/sound/sound_helper.h"
#include "game/monetisation/ads/ad_policy.h"

namespace {

struct RegisteredHud {
    Handle<Component> component;
};

}  // namespace

// Null also when the registered component is not a BoardHud, since the cast then fails; callers
// have to check.
BoardHud* HexaGameManager::UIController() {
    return dynamic_cast<BoardHud*>(PerRun<RegisteredHud>().component.Get());
}

void HexaGameManager::SetUIController(Handle<Component> hud) {
    PerRun<RegisteredHud>().component = hud;
}

void HexaGameManager::Start() {
    if (GameMaster* master = GameMaster::Instance()) {
        Listen(master->GetUserProfile().onBoosterUsed, &HexaGameManager::AddBoosterCount);
        Listen(master->Ads().onAdTimeSpent,
               [](int seconds) { AttemptCounters::TotalADSTimeInSecond.Add(seconds); });
    }
    Listen(RozovezEver::TimerHandler::onOneSecondTicker(), &HexaGameManager::CheckAndAddDuration);
    Listen(HexaEventController::onAnyProgressChanged(), &HexaGameManager::CheckWin);
    Listen(HexaEventController::onAnyProgressChanged(), &HexaGameManager::RecalculateRandomness);
    Listen(HexaTileMoveController::onDropStack(), [this](HexaStack*) { CheckAndRespawnStacks(); });
    // A hammer may leave nothing to settle, and its board goes with the hammer spent.
    Listen(HexaTileMoveController::onBoosterFinished(),
           [this](Cellvane::BoosterType) { SaveFieldAndStack(false); });
}

// A platform may end an app in the background without further notice, so losing focus is a point
// to save.
void HexaGameManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveFieldAndStack(false);
}

bool HexaGameManager::IsPlaying() const {
    return level && level->IsPlaying();
}

const HexaLevelData* HexaGameManager::LevelData() const {
    const auto& data = mapLoader->CurrentLevelData();
    return data ? &*data : nullptr;
}

// Gains are dropped while there is no board, because BuildBoard is about to replace the scores.
// They do count while a board waits for its first stacks.
void HexaGameManager::GainScore(HexaBaseType scoreType, int amount) {
    if (!IsPlaying() || _phase == Phase::NoBoard) return;
    eventController->GainScore(scoreType, amount);
    RecalculateRandomness();
}

bool HexaGameManager::CanGainTileScore() const {
    return TileScore() < eventController->GetGoal(HexaBaseType::NORMAL);
}

int HexaGameManager::GetScores(HexaBaseType scoreType) const {
    return eventController->GetScore(scoreType);
}

// Takes ice before wood, while LoadScores takes wood before ice, hence the swap. All three are
// stored before the first event goes out.
void HexaGameManager::SetSavedScores(int tileScore, int iceScore, int woodScore) {
    eventController->LoadScores(tileScore, woodScore, iceScore);
    eventController->AnnounceScores();
}

// Built from the goals, not the scores reached: 50 tiles, 4 wood and 2 ice give 50 + 40 + 60 =
// 150. The sum is 64 bits wide and capped before it is narrowed to int.
int HexaGameManager::TotalScore() const {
    const auto goal = [&](HexaBaseType kind) { return int64_t{eventController->GetGoal(kind)}; };
    const int64_t total = goal(HexaBaseType::NORMAL) + WOOD_SCORE * goal(HexaBaseType::WOOD) +
                          ICE_SCORE * goal(HexaBaseType::ICE);
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

// Without a board the scores and goals may belong to different levels, and a level without goals
// would count as won at 0 of 0. The last tile gained can bring this call twice, so SetWin may be
// reached again after a win.
void HexaGameManager::CheckWin() {
    if (_phase != Phase::NoBoard && eventController->IsWin()) level->SetWin();
}

// The phase has to be Playing, since before the first stacks arrive an empty list of movable bases
// means nothing. A board that is stuck but has met its goals is left to the win.
bool HexaGameManager::CheckLose() {
    if (_phase != Phase::Playing || !HexaMapLoader::GetMovableBases().empty() || eventController->IsWin())
        return false;
    level->SetLose();
    return true;
}

void HexaGameManager::WinGame() {
    LogLevelFinish("win", "");
    EndGameProgresses();
    AttemptCounters::LostCount.Set(0);
    SoundHelper::Instance().PlaySfx(SoundNames::SFX_WIN);
    ResetStackRandomizer();
}

// EndGameProgresses must run before the popup is requested, because it drops waiting popups and
// would take the new one too. The heart, the sound and the count follow a popup that was accepted,
// so a second call for the same loss costs nothing. The popup gets the loss count from before this
// loss.
void HexaGameManager::LoseGame() {
    EndGameProgresses();
    const auto lacking = [&](HexaBaseType kind) { return eventController->GetGoal(kind) - GetScores(kind); };
    BoardHud* hud = UIController();
    if (!hud || !hud->ShowOutOfSlot({lacking(HexaBaseType::NORMAL), lacking(HexaBaseType::WOOD),
                                     lacking(HexaBaseType::ICE), AttemptCounters::LostCount.Get()}))
        return;
    SoundHelper::Instance().PlaySfx(SoundNames::SFX_LOSE);
    if (HeartSystem* hearts = HeartSystem::Instance()) hearts->SubtractHeart(1);
    AttemptCounters::LostCount.Add(1);
}

// Cancels a pending start first, so that it cannot deal stacks or turn saving back on once the
// level has ended.
void HexaGameManager::EndGameProgresses() {
    _starting.Cancel();
    if (BoardHud* hud = UIController()) {
        hud->ClosePanelsAnim();
        hud->DropWaitingPopups();
    }
    tileMoveController->boosters->Disarm();
    tileMoveController->rotation->RotateFieldToAngle(0);
    DeleteSavedProgresses();
}

// The counts are read here, so this has to run before BeginFreshCounts zeroes them for the next
// attempt.
void HexaGameManager::LogLevelFinish(std::string_view result, std::string_view reason) const {
    const GameMaster* master = GameMaster::Instance();
    if (!master) return;
    RozovezEver::Analytics::LogLevelFinish(
        master->DisplayLevel(), result, reason, AttemptCounters::TotalPlayTimeInSecond.Get(),
        AttemptCounters::BoostersUsed.Get(), AttemptCounters::TotalADSTimeInSecond.Get());
}

// Outside an attempt an unforced save does nothing, so losing focus after a win cannot bring the
// finished board back. Field and tray are written together, as a resume needs both.
void HexaGameManager::SaveFieldAndStack(bool forceSave) {
    if (!_canSaveProgress && !forceSave) return;
    Log::Debug("SavedField");
    mapLoader->SaveCurrentFieldState(TileScore(), eventController->WoodScore(), eventController->IceScore());
    stackRandomizer->SaveCurrentStacks();
}

// Saving is switched off before the check for a master, so it stops even when there is no profile
// to clear. It stays off until a start or a revive allows it again.
void HexaGameManager::DeleteSavedProgresses() {
    _canSaveProgress = false;
    GameMaster* master = GameMaster::Instance();
    if (!master) return;
    UserProfile& profile = master->GetUserProfile();
    profile.SetCurrentLevelProgress(std::nullopt);
    if (profile.ListSavedRandomStacks()) profile.SetListSavedRandomStacks(std::vector<std::string>());
}

void HexaGameManager::RecalculateRandomness() {
    stackRandomizer->RecalculateRandomness(eventController->GetPercentageCompleted());
}

// Puts the tray back to the state of zero progress, so the odds and the spawn count of one attempt
// do not leak into the next.
void HexaGameManager::ResetStackRandomizer() {
    stackRandomizer->RecalculateRandomness(0);
    AttemptCounters::SpawnCount.Set(0);
    stackRandomizer->RemoveCurrentStacks();
}

void HexaGameManager::CheckAndRespawnStacks() {
    stackRandomizer->SpawnNewRandomStacks(false);
    SaveFieldAndStack(false);
}

// The save comes last, so that a resumed board shows the refreshed tray and not the one the
// booster replaced.
void HexaGameManager::OnRefreshBoosterUsed() {
    stackRandomizer->SpawnDesiredColorStacks(HexaMapLoader::GetListMostNeededColors(), 2, 0);
    if (GameMaster* master = GameMaster::Instance())
        master->GetUserProfile().ChangeBoosterAmount(Cellvane::BoosterType::REFRESH, -1);
    SaveFieldAndStack(false);
}

void HexaGameManager::SetCurrentBooster(Cellvane::BoosterType type) {
    tileMoveController->boosters->SetCurrentBoosterType(type);
}

void HexaGameManager::SetInteractable(bool isInteractable) {
    if (BoardHud* hud = UIController()) hud->SetInteractable(isInteractable);
}

void HexaGameManager::AddBoosterCount(int used) {
    AttemptCounters::BoostersUsed.Add(used);
}

// Time behind a popup or without focus is left out, so the total is time spent at the board, one
// second per tick.
void HexaGameManager::CheckAndAddDuration() {
    if (IsPlaying() && UIPopup::IsQueueEmpty() && Runtime::Current().HasFocus())
        AttemptCounters::TotalPlayTimeInSecond.Add(1);
}
