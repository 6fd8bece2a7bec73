/*
 * Drives the game from one state to the next. SetState records the new state and spawns Enter,
 * whose steps may wait on scenes and views and may call SetState again, as preloading and level
 * loading do. Winning and losing both come in through EndLevel, but the result view is shown here
 * for a win alone. Views register themselves in handles that the show methods wait on and the hide
 * methods clear.
 */
#include "game/flow/game.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "engine/ui/ui_panel.h"
#include "game/board/hud/hexa_ui_controller.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/board/stacks/object_pool.h"
#include "game/flow/game_master.h"
#include "game/flow/guide/tutorial_base.h"
#include "game/flow/level/base_level.h"
#include "game/flow/profile/levels_collection.h"
#include "game/framework/remote/remote_services_manager.h"
#include "game/framework/ui/gui_view_helper.h"
#include "game/framework/ui/scene_loader_manager.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/screens/home/home_view.h"
#include "game/screens/loading_view.h"
#include "game/screens/main_game_view.h"
#include "game/screens/quality/game_quality_options.h"
#include "game/screens/review/in_app_review.h"

using Quendal::GameFramework::RemoteServicesManager;

namespace GuiViewHelper = Quendal::GameFramework::UI::GuiViewHelper;
using Quendal::GameFramework::UI::SceneLoaderManager;

namespace {

constexpr const char* PLAY_SCENE = "Demo";
/// Lets one view begin to leave before the next arrives, in milliseconds.
constexpr int VIEW_CHANGE_DELAY = 150;

}  // namespace

// The state is stored before the steps are spawned, because they read it and may set the next one.
// Asking for the current state does nothing, so its steps are not run twice over.
void Game::SetState(State state) {
    if (state == _state) return;
    _state = state;
    Spawn(Enter(state));
}

Task<> Game::Enter(State state) {
    // Counts an entry for as long as its coroutine lives, however it ends. It is a count and not a
    // flag because entries overlap: PRELOAD asks for HOME before its own entry has ended, which
    // can make it 2. The handle is tested because the game may be gone by the time a waiting entry
    // is destroyed.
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
    if (state == State::END_LEVEL && _isWin) {
        HideGameView(false);
        if (level) level->EndLevel();
        co_await ShowResultView();
    }
}

Task<> Game::Preload() {
    co_await SceneLoaderManager::Instance().LoadSceneByName(PLAY_SCENE);
    PreloadLevel();
    // The state may have been changed while the scene was loading; the later choice then stands.
    if (_state == State::PRELOAD)
        SetState(GameMaster::Instance()->CanGoHome() ? State::HOME : State::LOAD_LEVEL);
}

// Lays the remote level records over the collection at most once. With no collection the test
// stops before the exchange, so the one attempt is not used up.
void Game::PreloadLevel() {
    if (!levelsCollection || std::exchange(_isLoadOnlLevels, true)) return;
    const std::string text =
        RemoteServicesManager::Instance().GetStringValueRemoteConfig("LevelsCollection", "");
    if (text.empty()) return;
    // The text is parsed into a separate collection, so a text that throws leaves the one in use
    // untouched.
    LevelsCollection remote;
    try {
        remote.LoadData(text);
    } catch (const std::exception&) {
        return Log::Error("Has error while parsing LevelsCollection Online!");
    }
    for (const auto& [key, record] : *remote.records) {
        // Replaces records that the collection already has; a key it does not know is passed over.
        if (!key.empty() && (*levelsCollection)[key]) levelsCollection->Set(key, record);
    }
}

Task<> Game::LoadHomeView() {
    HideGameView(false);
    HideResultView();
    if (ObjectPool* pool = ObjectPool::Instance()) pool->ClearTilePool();
    co_await Delay(VIEW_CHANGE_DELAY);
    co_await ShowHomeView();
}

// Brings up the scene and the game view, then hides home and begins the level. RUNNING is set
// after BeginLevel, since the frame updates tick the level as soon as that state holds. If no
// level is found, the state stays LOAD_LEVEL.
Task<> Game::LoadLevelScene() {
    HideResultView();
    if (TutorialSystemHexa* guides = TutorialSystemHexa::Instance()) guides->CheckSpawnTutorial();
    co_await SceneLoaderManager::Instance().LoadSceneByName(PLAY_SCENE);
    ShowGameView();
    co_await Delay(VIEW_CHANGE_DELAY);
    HideHomeView(false);
    if (!level) level = World::Current().Find<Base::Level>();
    if (level) {
        level->SetGame(this);
        if (gameView) gameView->SetDataParam({this, level});
        // CurrentLevel counts from zero, while the events and the review flow take a number from
        // one.
        GameMaster::Instance()->StartLevel(GameMaster::Instance()->CurrentLevel() + 1);
        InAppReview::Instance().TriggerRequestReviewFlow(GameMaster::Instance()->CurrentLevel() + 1);
        GameMaster::Instance()->Ads().ShowBanner();
        level->BeginLevel();
        SetState(State::RUNNING);
    }
    if (GameQualityOptions* quality = GameQualityOptions::Instance()) quality->ApplyDownScaleQuality(false);
    // Start-up's bar is hidden by the start-up once it is full.
    if (HexaGameManager* manager = HexaGameManager::Instance()) co_await manager->Init();
}

// The running check lets the first result count: a second call finds END_LEVEL and is ignored.
// `_isWin` must be set before the state, because Enter reads it to decide on the result view.
void Game::EndLevel(bool isWin) {
    if (!IsRunning()) return;
    _isWin = isWin;
    SetState(State::END_LEVEL);
    if (isWin) return WinProcesses();
    if (HexaGameManager* manager = HexaGameManager::Instance()) manager->LoseGame();
}

// The order matters. The finish is logged before the level goes up, and the commit comes after, so
// that it saves the new level. With CurrentLevel at 4 and more levels to come, FinishLevel gets 5,
// the level becomes 5, and the review check also gets 5, the number of the level just won.
void Game::WinProcesses() {
    if (HexaGameManager* manager = HexaGameManager::Instance()) manager->WinGame();
    GameMaster& master = *GameMaster::Instance();
    master.FinishLevel(master.CurrentLevel() + 1);
    master.IncreaseLevel();
    SaveStore::Commit(SaveStore::SaveMoment::WonLevel);
    InAppReview::Instance().CheckShowReview(master.CurrentLevel());
}

void Game::RestartLevel(bool force) {
    if (!IsRunning() && !force) return;
    HideGameView(true);
    SetState(State::LOAD_LEVEL);
}

// Goes back through PRELOAD, so that CanGoHome decides again between home and the next level.
void Game::NextLevel() {
    if (_state == State::RESULT) SetState(State::PRELOAD);
}

void Game::OnMainGameViewLoaded(MainGameView& view) {
    gameView = view;
}

// Null when there is no game view or when it is of another kind, so callers must test it.
HexaUIController* Game::GetUIController() const {
    return dynamic_cast<HexaUIController*>(gameView.Get());
}

SceneObject* Game::GetHUDParent() const {
    return gameView ? gameView->HUDParent() : nullptr;
}

void Game::ClearHUD() {
    if (gameView) gameView->ClearHUD();
}

void Game::ShowGameView() {
    if (UIView* view = GuiViewHelper::GetGeneralView(UINameConstants::UI_View_MainGame)) view->Show();
}

void Game::HideGameView(bool isInstant) {
    if (gameView) gameView->OnHideView();
    GuiViewHelper::HideGeneralGUI(UINameConstants::UI_View_MainGame, isInstant, false);
}

// Returns once the view has registered itself through OnHomeViewLoaded. The wait has no time
// limit.
Task<> Game::ShowHomeView() {
    GuiViewHelper::ShowGeneralGUI(UINameConstants::HomeView, false, {this});
    co_await WaitAtEndOfFrameUntil([this] { return _homeView; });
    if (GameMaster* master = GameMaster::Instance()) master->Ads().ShowBanner();
}

void Game::HideHomeView(bool isInstant) {
    if (!_homeView) return;
    // The handle is emptied before the view is told, so a second call returns early and the next
    // ShowHomeView waits for a fresh registration instead of passing on the old one.
    std::exchange(_homeView, nullptr)->OnHideView();
    GuiViewHelper::HideGeneralGUI(UINameConstants::HomeView, isInstant, true);
}

Task<> Game::ShowResultView() {
    GuiViewHelper::ShowGeneralGUI(UINameConstants::Result, false, {this, level});
    co_await WaitAtEndOfFrameUntil([this] { return _resultView; });
}

// Clears its handle in the same way, which ShowResultView relies on for its own wait.
void Game::HideResultView() {
    if (!_resultView) return;
    std::exchange(_resultView, nullptr)->OnHideView();
    GuiViewHelper::HideGeneralGUI(UINameConstants::Result, false, false);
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
