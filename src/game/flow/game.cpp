#include "game/flow/game.h"

#include "engine/core/waits.h"
#include "game/flow/game_master.h"
#include "game/flow/level/base_level.h"

namespace {

constexpr const char* PLAY_SCENE = "Demo";
/// Lets one view begin to leave before the next arrives, in milliseconds.
constexpr int VIEW_CHANGE_DELAY = 150;

}  // namespace

void Game::SetState(State state) {
    if (state == _state) return;
    _state = state;
    Spawn(Enter(state));
}

Task<> Game::Enter(State state) {
    struct UnderWay {
        explicit UnderWay(Game& entering) : game(entering) { ++game->_entriesUnderWay; }
        ~UnderWay() {
            if (game) --game->_entriesUnderWay;
        }
        Handle<Game> game;
    } const underWay(*this);

    if (state == State::PRELOAD) co_await Preload();
    if (state == State::HOME) co_await LoadHomeView();
    if (state == State::LOAD_LEVEL) co_await LoadLevelScene();
    if (state == State::END_LEVEL && _isWin && level) level->EndLevel();
}

Task<> Game::Preload() {
    World::Current().RequestScene(PLAY_SCENE);
    co_await NextFrame();
    if (_state == State::PRELOAD)
        SetState(GameMaster::Instance()->CanGoHome() ? State::HOME : State::LOAD_LEVEL);
}

Task<> Game::LoadHomeView() {
    co_await Delay(VIEW_CHANGE_DELAY);
}

Task<> Game::LoadLevelScene() {
    co_await Delay(VIEW_CHANGE_DELAY);
    if (!level) level = World::Current().Find<Base::Level>();
    if (level) {
        level->SetGame(this);
        level->BeginLevel();
        SetState(State::RUNNING);
    }
}

void Game::EndLevel(bool isWin) {
    if (!IsRunning()) return;
    _isWin = isWin;
    SetState(State::END_LEVEL);
    if (isWin) WinProcesses();
}

void Game::WinProcesses() {
    GameMaster& master = *GameMaster::Instance();
    master.IncreaseLevel();
    master.SaveUserProfile();
}

void Game::RestartLevel(bool force) {
    if (!IsRunning() && !force) return;
    SetState(State::LOAD_LEVEL);
}

void Game::NextLevel() {
    if (_state == State::RESULT) SetState(State::PRELOAD);
}

void Game::FixedUpdate() {
    if (IsRunning() && level) level->FixedUpateLevel(Time::FIXED_DELTA);
}

void Game::Update() {
    if (IsRunning() && level) level->UpdateLevel(Time::Delta());
}

void Game::LateUpdate() {
    if (IsRunning() && level) level->LateUpdateLevel();
}
