#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/framework/ui/ui_content.h"

class HexaUIController;

class LevelsCollection;
class MainGameView;

namespace Base {
class Level;
}

/// The application's state machine: it moves between preloading, home, loading a level, play and the end of a
/// level, shows the views that go with each, and ticks the level while it runs.
class Game : public Component {
public:
    enum class State {
        NONE = -1,
        PRELOAD = 0,
        HOME = 1,
        LOAD_LEVEL = 2,
        RUNNING = 3,
        END_LEVEL = 4,
        RESULT = 5
    };

    State GetState() const { return _state; }
    /// The state changes at once; the steps of entering it may go on for some frames.
    void SetState(State state);

    void Startup() { SetState(State::PRELOAD); }
    void GoHome() { SetState(State::HOME); }
    void Continue() { SetState(State::RUNNING); }
    /// Ignored unless a level is running.
    void EndLevel(bool isWin);
    /// Loads the player's level; without `force`, only while a level is running.
    void RestartLevel(bool force);
    void NextLevel();

    bool IsRunning() const { return _state == State::RUNNING; }
    bool IsPlaying() const { return IsRunning(); }
    bool IsLoadedDone() const { return _state == State::HOME || IsRunning(); }
    bool IsReachedMaxLevel() const { return isReachedMaxLevel; }
    /// Whether the steps of entering a state are still under way.
    bool IsChangingState() const { return _entriesUnderWay > 0; }

    // Each view registers itself when it is handed its data.
    void OnHomeViewLoaded(Quendal::GameFramework::UI::UIContent& view) { _homeView = view; }
    void OnResultGameViewLoaded(Quendal::GameFramework::UI::UIContent& view) { _resultView = view; }
    void OnMainGameViewLoaded(MainGameView& view);

    HexaUIController* GetUIController() const;
    SceneObject* GetHUDParent() const;
    void ClearHUD();

    void ShowGameView();
    void HideGameView(bool isInstant);
    Task<> ShowHomeView();
    void HideHomeView(bool isInstant);
    Task<> ShowResultView();
    void HideResultView();

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    Handle<Base::Level> level;
    Handle<MainGameView> gameView;
    /// The shipped game has none.
    std::shared_ptr<LevelsCollection> levelsCollection;
    bool isReachedMaxLevel = false;

private:
    Task<> Enter(State state);
    Task<> Preload();
    void PreloadLevel();
    Task<> LoadHomeView();
    Task<> LoadLevelScene();
    void WinProcesses();

    Handle<Quendal::GameFramework::UI::UIContent> _homeView;
    Handle<Quendal::GameFramework::UI::UIContent> _resultView;
    State _state = State::NONE;
    bool _isWin = true;
    bool _isLoadOnlLevels = false;
    int _entriesUnderWay = 0;
};
