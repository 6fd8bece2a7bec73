// How an attempt at a level begins, goes on after a loss, and is left.

#include <algorithm>

#include "engine/core/activity.h"
#include "engine/core/random.h"
#include "engine/core/waits.h"
#include "game/analytics/events/analytics.h"
#include "game/board/boosters/booster_modes.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/chain/merge_chain.h"
#include "game/board/input/field_rotation.h"
#include "game/board/input/hexa_play_rect.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/level/level_defects.h"
#include "game/board/play/attempt_counters.h"
#include "game/board/play/hexa_event_controller.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/board/tray/hexa_stack_randomizer.h"
#include "game/flow/game_master.h"
#include "game/flow/level/level.h"

namespace {

void FitCamera() {
    if (HexaPlayRect* playRect = HexaPlayRect::Instance()) playRect->CalculateAndAplyCamSize();
}

}  // namespace

// A running attempt is kept as it is and just shows its goals again. The wait looks at the handle,
// not at one particular task, so if a retry replaces the start, it lasts until the retry is done.
Task<> HexaGameManager::Init() {
    RecalculateRandomness();
    if (!_canSaveProgress) {
        BeginStart(StartAttempt());
        co_await WaitUntil([this] { return !_starting.IsRunning(); });
    } else if (BoardHud* hud = UIController()) {
        hud->PlayGoalTaskAnim();
    }
}

void HexaGameManager::RetryLevel() {
    BeginStart(Retry());
}

// The previous start is cancelled before the new one is spawned, or two of them could build boards
// and deal stacks in turn.
void HexaGameManager::BeginStart(Task<> start) {
    _starting.Cancel();
    _starting = Spawn(std::move(start));
}

Task<> HexaGameManager::StartAttempt() {
    const Activity activity;
    co_await BuildBoard();
    // RestoreTray reads the profile unchecked, so it must stay behind the test for a restored
    // board. If the saved tray is refused, the board is kept and gets fresh stacks after the
    // delay.
    if (!mapLoader->IsRestored() || !RestoreTray()) {
        ResetStackRandomizer();
        co_await Delay(GOAL_TASK_DELAY);
        stackRandomizer->SpawnNewRandomStacks(true);
    }
    MergeChain::ResetMatchDelayTimer();
    // A resumed attempt keeps its play time, ad time and booster counts, even when its tray had to
    // be dealt anew.
    if (!mapLoader->IsRestored()) BeginFreshCounts();
    _phase = Phase::Playing;
    _canSaveProgress = true;

    // A board that was saved with its last tiles in flight is won here.
    eventController->AnnounceScores();
    BoardHud* hud = UIController();
    // Announcing the scores may already have won the level, and then the goals are not shown.
    if (hud && IsPlaying()) hud->PlayGoalTaskAnim();
}

Task<> HexaGameManager::Retry() {
    const Activity activity;
    // Has to come before the scores are reset, because their events reach CheckWin, which would
    // otherwise judge the old board.
    _phase = Phase::NoBoard;
    DeleteSavedProgresses();
    eventController->ResetAllScores();
    ResetStackRandomizer();
    co_await BuildBoard();
    const GameMaster* master = GameMaster::Instance();
    // Allowed before the delay, so a player who leaves during that second still keeps the new
    // board. A current level of 0 is not saved after a retry.
    _canSaveProgress = master && master->CurrentLevel() > 0;
    if (BoardHud* hud = UIController()) hud->PlayGoalTaskAnim();

    co_await Delay(GOAL_TASK_DELAY);
    stackRandomizer->SpawnNewRandomStacks(true);
    SaveFieldAndStack(false);
    // Set after the stacks are dealt, since from here on input is taken and a loss can be
    // reported.
    _phase = Phase::Playing;
    level->SetContinue();
    MergeChain::ResetMatchDelayTimer();
    AttemptCounters::LostCount.Set(0);
    BeginFreshCounts();
}

// Stays in NoBoard across the wait, so no gain or win check runs on old scores and new goals. The
// scores are loaded after the loader has its level, as they are clamped to its goals, and before
// the phase moves on.
Task<> HexaGameManager::BuildBoard() {
    _phase = Phase::NoBoard;
    tileMoveController->boosters->Disarm();
    tileMoveController->rotation->ResetRotation();
    stackRandomizer->RemoveCurrentStacks();
    co_await mapLoader->SpawnTileBases();

    if (mapLoader->IsRestored()) {
        const LevelDataProgress& saved = *GameMaster::Instance()->GetUserProfile().CurrentLevelProgress();
        eventController->LoadScores(saved.maxScore, saved.maxWood, saved.maxIce);
    } else {
        eventController->LoadScores(0, 0, 0);
    }
    _phase = Phase::AwaitingStacks;
    FitCamera();
    if (!mapLoader->IsRestored()) HexaMapLoader::EaseIn(FitCamera);
    if (BoardHud* hud = UIController()) hud->RefreshUI();
}

// False when the saved tray gives nothing to play.
bool HexaGameManager::RestoreTray() {
    // One stack above the letter limit rejects the whole tray. An empty list also ends in false,
    // because nothing was spawned from it.
    const auto& saved = GameMaster::Instance()->GetUserProfile().ListSavedRandomStacks();
    const auto isTooTall = [](const std::string& stack) { return stack.size() > MAX_STACK_LETTERS; };
    if (!saved || std::any_of(saved->begin(), saved->end(), isTooTall)) return false;
    stackRandomizer->SpawnNewStacksWithStrings(*saved, false);
    return !stackRandomizer->IsEmpty();
}

// LostCount is left alone, since a level entered again after a loss should still count it; Retry
// clears it separately.
void HexaGameManager::BeginFreshCounts() {
    AttemptCounters::TotalPlayTimeInSecond.Set(0);
    AttemptCounters::TotalADSTimeInSecond.Set(0);
    AttemptCounters::BoostersUsed.Set(0);
    RozovezEver::Analytics::LogLevelStart();
}

// Each chosen cell leaves the candidates, so no stack is picked twice. Asked for 3 with 2 stacks
// standing, it releases 2 and stops.
void HexaGameManager::ReleaseRandomStacks(int maxStackCount) {
    HexaMapLoader::Cells candidates = HexaMapLoader::GetListBases();
    std::erase_if(candidates, [](const HexaBaseTile* cell) { return !cell->HasTileStackAndActive(); });
    for (int released = 0; released < maxStackCount && !candidates.empty(); ++released) {
        const auto chosen = candidates.begin() + Random::Game().Range(0, static_cast<int>(candidates.size()));
        (*chosen)->Stack()->RemoveAllTilesAndGainScore();
        candidates.erase(chosen);
    }
    level->SetContinue();
    // The loss switched saving off and deleted the save, so both have to be restored for the
    // attempt that goes on.
    _canSaveProgress = true;
    SaveFieldAndStack(false);
}

void HexaGameManager::GoHome(bool saveProgress) {
    // Must come first, while board and tray still exist. Saving is then switched off, so that a
    // later loss of focus cannot overwrite the save with the emptied board.
    saveProgress ? SaveFieldAndStack(false) : DeleteSavedProgresses();
    _canSaveProgress = false;
    _phase = Phase::NoBoard;
    _starting.Cancel();
    tileMoveController->boosters->Disarm();
    stackRandomizer->RemoveCurrentStacks();
    HexaMapLoader::CleanTiles();
    level->GoHome();
    if (BoardHud* hud = UIController()) {
        hud->DropWaitingPopups();
        hud->SetupGoalTaskAnim();
    }
}
