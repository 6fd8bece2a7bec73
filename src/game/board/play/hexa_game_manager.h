#pragma once

#include <string_view>

#include "engine/core/task.h"
#include "game/board/boosters/booster_type.h"
#include "game/board/level/hexa_level_data.h"
#include "game/board/play/board_hud.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

class HexaEventController;
class HexaMapLoader;
class HexaStackRandomizer;
class HexaTileMoveController;

namespace Cellvane {
class Level;
}

/// Owns the level in play: it starts an attempt, decides the win and the loss, runs what follows them, and
/// saves and deletes the unfinished board.
class HexaGameManager : public SingletonMonoNoAutoGen<HexaGameManager> {
public:
    /// The in-play HUD, or null.
    static BoardHud* UIController();
    /// Takes a component that is a BoardHud.
    static void SetUIController(Handle<Component> hud);

    /// Starts the player's level, or resumes their unfinished board of it.
    Task<> Init();
    /// Starts the level over, within a second or so.
    void RetryLevel();
    /// The revive: up to `maxStackCount` random stacks fly off and score, and play goes on.
    void ReleaseRandomStacks(int maxStackCount);
    /// Leaves the level and takes its board away.
    void GoHome(bool saveProgress);

    /// Dropped unless the level is being played.
    void GainScore(HexaBaseType scoreType, int amount);
    bool CanGainTileScore() const;
    int GetScores(HexaBaseType scoreType) const;
    int TileScore() const { return GetScores(HexaBaseType::NORMAL); }
    void SetSavedScores(int tileScore, int iceScore, int woodScore);
    /// What the result view shows for the level.
    int TotalScore() const;
    /// Null before the first level.
    const HexaLevelData* LevelData() const;

    bool IsPlaying() const;
    /// Whether the level is being played, and its board and first stacks are there.
    bool TakesInput() const { return IsPlaying() && _phase == Phase::Playing; }
    bool HasAllParts() const { return stackRandomizer && mapLoader && tileMoveController && eventController; }

    void CheckWin();
    /// Reports a loss when nothing can be dropped or move, and answers whether it did.
    bool CheckLose();
    // The state machine calls these when it ends the level.
    void WinGame();
    void LoseGame();
    void EndGameProgresses();
    void LogLevelFinish(std::string_view result, std::string_view reason) const;

    /// Unless forced, only during an attempt.
    void SaveFieldAndStack(bool forceSave);
    void DeleteSavedProgresses();

    void RecalculateRandomness();
    void ResetStackRandomizer();
    void OnRefreshBoosterUsed();
    void SetCurrentBooster(Cellvane::BoosterType type);
    void SetInteractable(bool isInteractable);

    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { SaveFieldAndStack(false); }

    Handle<HexaStackRandomizer> stackRandomizer;
    Handle<HexaMapLoader> mapLoader;
    Handle<HexaTileMoveController> tileMoveController;
    Handle<HexaEventController> eventController;
    Handle<Cellvane::Level> level;

private:
    /// Milliseconds until the first stacks of a fresh attempt.
    static constexpr int GOAL_TASK_DELAY = 1000;
    static constexpr int WOOD_SCORE = 10;
    static constexpr int ICE_SCORE = 30;

    enum class Phase { NoBoard, AwaitingStacks, Playing };

    void BeginStart(Task<> start);
    Task<> StartAttempt();
    Task<> Retry();
    Task<> BuildBoard();
    bool RestoreTray();
    void BeginFreshCounts();
    void AddBoosterCount(int used);
    void CheckAndAddDuration();
    void CheckAndRespawnStacks();

    Phase _phase = Phase::NoBoard;
    /// The start or retry that is under way. Whatever ends the attempt cancels it.
    TaskHandle _starting;
    bool _canSaveProgress = false;
};
