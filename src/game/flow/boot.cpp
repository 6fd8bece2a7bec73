/*
 * Takes the game from launch to its first screen in a chain of coroutines. StartUp starts the
 * services and the loading view, then waits for network, remote services, ads and purchases, each
 * under a time limit, so that a silent service delays the start but does not stop it.
 * OnDoneLoadingDependencies then applies the remote settings, sets up the remaining systems,
 * starts the main game and hides the loading view. The bar counts finished tasks and is forced to
 * full near the end. Last come the notices about the player's stored progress, shown one at a time
 * where several were kept aside.
 */
#include "game/flow/boot.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/activity.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/core/weak.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/preferences.h"
#include "engine/storage/set_aside.h"
#include "engine/ui/ui_panel.h"
#include "game/analytics/attribution/attribution_helper.h"
#include "game/analytics/history/tracking_history_helper.h"
#include "game/board/boosters/boosters_config.h"
#include "game/board/chain/board_timings.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"
#include "game/flow/lives/heart_system.h"
#include "game/flow/remote_numbers.h"
#include "game/framework/analytics/analytics_helper.h"
#include "game/framework/clock/timer_handler.h"
#include "game/framework/localization/localization.h"
#include "game/framework/remote/remote_services_manager.h"
#include "game/framework/ui/gui_view_helper.h"
#include "game/framework/ui/pop_up_manager.h"
#include "game/framework/ui/ui_behavior_base.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/framework/utils/text.h"
#include "game/monetisation/ads/ad_inteligent_helper.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/monetisation/packages/packages_handler.h"
#include "game/monetisation/purchases/iap_helper.h"
#include "game/monetisation/purchases/purchase_tracking.h"
#include "game/online/account/account_linking.h"
#include "game/online/account/quendal_authen.h"
#include "game/online/database/game_online_data.h"
#include "game/online/network/network_check.h"
#include "game/online/network/new_version_checker.h"
#include "game/screens/loading_view.h"
#include "services/ads/ad_service.h"

namespace AnalyticsHelper = Quendal::GameFramework::AnalyticsHelper;
using Quendal::AttributionHelper;
using RozovezEver::TrackingHistoryHelper;

namespace GuiViewHelper = Quendal::GameFramework::UI::GuiViewHelper;
using Quendal::GameFramework::IAPHelper;
using Quendal::GameFramework::Localization;
using Quendal::GameFramework::Localized;
using Quendal::GameFramework::NewVersionChecker;
using Quendal::GameFramework::PopUpManager;
using Quendal::GameFramework::RemoteServicesManager;
using Quendal::GameFramework::Replace;
using Quendal::GameFramework::Trim;
using Quendal::GameFramework::UIBehaviorBase;
using RozovezEver::TimerHandler;

namespace {

/// How long a start waits to take up a log-in that the sign-in has kept.
constexpr double RESUME_TIME_OUT = 4;
/// The preference that marks that the player has been told that the storage ends with the window.
constexpr std::string_view TOLD_OF_THE_WINDOW = "told_storage_ends_with_window";

}  // namespace

void Boot::Awake() {
    Screen::Current().targetFrameRate = 60;
}

void Boot::Start() {
    Spawn(StartUp());
}

Task<> Boot::StartUp() {
    // A local of the coroutine, so it lives through all the waits below and ends when the start is
    // over.
    const Activity activity;
    AnalyticsHelper::LogEventLoadDependencyStart();
    // The game master comes first, because the steps below reach the network check through it.
    GameMaster::Instance()->Initialize();
    Use<AdService>().Initialize();
    AttributionHelper::Instance().Init();
    RemoteServicesManager::Instance().Init();
    IAPHelper::Instance()->Init();
    InitRunTimeHelper();
    // Spawned rather than awaited, so that building the view does not hold up the waits for the
    // services.
    Spawn(InitLoadingView());
    // This has to finish before the wait for the remote services, which chooses its condition by
    // whether there is a connection.
    co_await InitInternetConnection(2);
    co_await WaitForRemoteServices(2);
    // Both waits run side by side, so together they cost at most about 3 seconds rather than 6.
    co_await WhenAll(InitAdNetworks(3), WaitForIAP(3));
    co_await OnDoneLoadingDependencies();
}

void Boot::InitRunTimeHelper() {
    // The queue is made on first use, which must be on the main thread.
    MainThreadQueue::Share();
}

Task<> Boot::InitLoadingView() {
    Log::Debug("======Start showing loading Scene");
    const double start = Time::RealSeconds();
    GuiViewHelper::ShowGeneralGUI(UINameConstants::LoadingView, false);
    const UIView* view = GuiViewHelper::GetGeneralView(UINameConstants::LoadingView);
    const Handle<UIBehaviorBase> host = view ? view->Object().Get<UIBehaviorBase>() : nullptr;
    // Without a host the start goes on with no bar: _loadingView stays unset, and ShowProgress
    // then does nothing.
    if (!host) co_return;
    co_await WaitAtEndOfFrameUntil([&] { return host->IsGuiInstanceCreated(); });
    _loadingView = host->GetControllerScriptInGui<LoadingView>();
    // Tasks may have finished while the view was being built, so the bar catches up with the count
    // at once.
    ShowProgress();
    Log::Debug("======Finish load loading scene in {} seconds", Time::RealSeconds() - start);
}

void Boot::TriggerLoadingDone() {
    ++_tasksDoneCount;
    ShowProgress();
}

void Boot::ShowProgress() {
    constexpr float LOADING_SPEED = 2;
    if (_loadingView)
        _loadingView->SetPercent(static_cast<float>(_tasksDoneCount) / MAX_TASKS, LOADING_SPEED);
}

Task<> Boot::InitInternetConnection(float timeOut) {
    NetworkCheck& network = GameMaster::Instance()->Network();
    network.StartCheckConnection();
    // A time-out is only logged. The start goes on with whatever the network check knows by then.
    if (!co_await WaitUntil([&] { return !network.IsCheckingInternetConnection(); }, timeOut))
        Log::Debug("Timeout from init Internet Connection");
}

Task<> Boot::WaitForRemoteServices(float timeOut) {
    constexpr float OFFLINE_TIME_OUT = 1.5f;
    const double start = Time::RealSeconds();
    const RemoteServicesManager& remote = RemoteServicesManager::Instance();
    // Read once, so a connection that comes or goes during the wait changes neither the condition
    // nor the time limit.
    const bool online = GameMaster::Instance()->Network().HasInternetConnection();
    // Online, the services themselves must be ready; offline, it is enough that the dependency
    // check is over, and the wait is cut to 1.5 seconds.
    const auto ready = [&] { return online ? remote.CheckServicesInit() : remote.IsDoneCheckDependencies(); };
    if (!co_await WaitUntil(ready, online ? timeOut : OFFLINE_TIME_OUT))
        Log::Debug("Timeout from init remote services{}", online ? ", with the network present" : "");
    Log::Debug("[QDL] Waited {} seconds for the remote services", Time::RealSeconds() - start);
}

Task<> Boot::InitAdNetworks(float timeOut) {
    if (!co_await WaitUntil([] { return Use<AdService>().IsInitialized(); }, timeOut))
        Log::Debug("Timeout from init AdsNetwork");
}

Task<> Boot::WaitForIAP(float timeOut) {
    if (!co_await WaitUntil([] { return IAPHelper::Instance()->IsInitialized(); }, timeOut))
        Log::Debug("Timeout from init IAP");
    // Counted after a time-out too, because the bar shows steps passed rather than services
    // reached.
    TriggerLoadingDone();
}

Task<> Boot::InitUserData(float timeOut) {
    GameMaster& master = *GameMaster::Instance();
    if (!master.DataID().empty()) Spawn(FetchingOnlineData(master.DataID()));
    AttributionHelper::Instance().TryGetAttributionID(Weak(this, &Boot::OnAttributionIDReturn));
    const auto ready = [&] { return master.UserID().empty() && GameOnlineData::Instance()->IsFetchedData(); };
    if (!co_await WaitUntil(ready, timeOut)) Log::Debug("Timeout from Loading");
    TriggerLoadingDone();
}

// The id is taken by value because the coroutine outlasts the call that spawns it, and a reference
// could dangle after the first wait.
Task<> Boot::FetchingOnlineData(std::string userID) {
    const auto linked = co_await Quendal::Auth::QuendalAuthen::Instance()->GetLinkedDataID();
    const std::string dataID = linked == "" ? userID : linked.value_or("");
    if (dataID.empty()) co_return Log::Debug("There is no data id to fetch");
    GameMaster& master = *GameMaster::Instance();
    master.SetDataID(dataID);
    GameOnlineData::Instance()->FetchOnlineData(dataID, master.GetUserProfile());
}

Task<> Boot::OnDoneLoadingDependencies() {
    GameMaster& master = *GameMaster::Instance();
    AnalyticsHelper::LogEventLoadDependencyFinish();
    // The waits before this may have timed out, so each value is read with a fallback.
    InitRemoteConfig();
    InitLocalization();
    InitBoostersConfig();
    InitPackageHandlerConfig();
    master.CheckAutoQuality();
    master.Ads().LoadingAdData();
    master.Ads().RegisterAdsEvents();
    master.Purchases().RegisterIAPEvents();
    TimerHandler::Instance()->Initialize();
    TriggerLoadingDone();
    HeartSystem::Instance()->Initialize();
    TrackingHistoryHelper::Instance().Init();
    TrackingHistoryHelper::Instance().TrackUserLogin();
    master.CheckNewUser();
    AttributionHelper::Instance().TryGetAttributionID(Weak(this, &Boot::OnAttributionIDReturn));
    // Awaited before the game starts, so that a log-in that was kept is taken up first, at the
    // price of a start that may be up to 4 seconds later.
    co_await AccountLinking::Resume(RESUME_TIME_OUT);
    // Without a main game the rest is skipped, the hiding of the loading view included.
    if (!mainGame) co_return;
    mainGame->Startup();
    // What is left is the game's own loading, which takes about a quarter of a second, and the bar fills
    // while it runs rather than after it.
    constexpr float FILL_SPEED = 4;
    // The count is set as well as the bar, so that a late ShowProgress, such as the one at the end
    // of InitLoadingView, also shows a full bar and does not pull it back.
    _tasksDoneCount = MAX_TASKS;
    if (_loadingView) _loadingView->SetPercent(1, FILL_SPEED);
    // Unlike the two waits after it, this one has no time limit, because the view must not uncover
    // a game that is still loading.
    co_await WaitAtEndOfFrameUntil([this] { return mainGame->IsLoadedDone(); });
    // Home arrives a moment after its state, and the bar stays until it is there, and full.
    co_await WaitUntil([this] { return !mainGame->IsChangingState() || mainGame->IsRunning(); }, 1);
    // It is hidden once a frame has shown it full; a bar that cannot move is not waited for long.
    co_await WaitUntil([this] { return !_loadingView || _loadingView->IsFull(); }, 1);
    co_await EndOfFrame();
    GuiViewHelper::HideGeneralGUI(UINameConstants::LoadingView, false, false);
    // The first call shows what was set aside during the start, and the listener takes care of
    // what comes later. TakeUntold hands over the entries, so both can use the same method.
    TellOfProgressKeptAside();
    Listen(SetAside::onTold(), &Boot::TellOfProgressKeptAside);
    TellIfProgressEndsWithTheWindow();
}

void Boot::TellIfProgressEndsWithTheWindow() {
    if (Use<KeyValueStore>().OutlivesTheWindow() || Preferences::HasKey(TOLD_OF_THE_WINDOW)) return;
    Log::Warning("[Storage] The browser keeps this progress only until its window closes");
    // Marked before the pop-up opens, so that closing the game while it is showing does not bring
    // it back. Only the presence of the key is tested, not its value.
    Preferences::SetInt(TOLD_OF_THE_WINDOW, 1);
    PopUpManager::Instance().ShowPopup(Localized("UI_WINDOW_ONLY_TITLE"), Localized("UI_WINDOW_ONLY"),
                                       nullptr, "");
}

void Boot::TellOfProgressKeptAside() {
    // An entry stays at the front of the queue while its pop-up is open, so a queue that is not
    // empty means that one is showing.
    const bool isShowing = !_keptAsideToShow.empty();
    for (SetAside::Kept& kept : SetAside::TakeUntold()) {
        // Greater losses are told first, and equal ones in order of arrival: a loss of 2 goes
        // between a waiting 3 and 1. The search skips the front entry while that is on screen,
        // since the closing step erases the front and must find the one that was shown.
        const auto later =
            std::find_if(_keptAsideToShow.begin() + (isShowing ? 1 : 0), _keptAsideToShow.end(),
                         [&](const SetAside::Kept& shown) { return shown.loss < kept.loss; });
        _keptAsideToShow.insert(later, std::move(kept));
    }
    // If a pop-up is already open, its closing step will show the new entries in turn, so a second
    // one is not opened over it.
    if (!isShowing && !_keptAsideToShow.empty()) ShowNextKeptAside();
}

void Boot::ShowNextKeptAside() {
    using SetAside::Loss;
    const SetAside::Kept& kept = _keptAsideToShow.front();
    const char* message = kept.loss == Loss::All    ? "UI_KEPT_ASIDE"
                          : kept.loss == Loss::Part ? "UI_PART_KEPT_ASIDE"
                                                    : "UI_LAST_MOVES_KEPT_ASIDE";
    // When the place is known, the longer text is used, whose key is the same with an ending:
    // UI_KEPT_ASIDE becomes UI_KEPT_ASIDE_AT.
    const std::string text =
        kept.where.empty() ? Localized(message) : Localized(std::string(message) + "_AT", kept.where);
    PopUpManager::Instance().ShowPopup(
        Localized(kept.loss == Loss::LastChanges ? "UI_LAST_MOVES_TITLE" : "UI_KEPT_ASIDE_TITLE"), text,
        Weak(this,
             [this] {
                 // Runs when the pop-up closes. The entry is erased only now, which frees the
                 // queue for the next one, or leaves it empty so that a later notice opens by
                 // itself.
                 _keptAsideToShow.erase(_keptAsideToShow.begin());
                 if (!_keptAsideToShow.empty()) ShowNextKeptAside();
             }),
        "");
}

void Boot::InitRemoteConfig() {
    GameMaster& master = *GameMaster::Instance();
    const RemoteServicesManager& remote = RemoteServicesManager::Instance();
    master.Developer().SetCheatPass(remote.GetStringValueRemoteConfig("CheatPass", ""));
    if (master.Version())
        NewVersionChecker::Instance().CheckNewVersion(Trim(Replace(*master.Version(), "v", "")));
    master.SetABGroup(remote.GetStringValueRemoteConfig("ABGroup", ""));
    SetRemoteNumbers();
    RozovezEver::AdInteligentHelper::Instance().Init();
    // The timings get a lookup instead of values, so that the list of keys stays with them.
    SetBoardTimings([&](std::string_view key) { return remote.GetStringValueRemoteConfig(key, ""); });
}

void Boot::InitPackageHandlerConfig() {
    if (PackagesHandler* packages = PackagesHandler::Instance()) packages->Initialize();
}

void Boot::InitLocalization() {
    if (Localization* localization = Localization::Instance()) localization->Init();
}

void Boot::InitBoostersConfig() {
    // The start does not wait for the table, so the steps that follow cannot count on it being
    // loaded.
    if (BoostersConfig* table = BoostersConfig::Instance()) Spawn(table->Initialize());
}

void Boot::OnAttributionIDReturn(std::string id) {
    // The id is used here first, because the next line moves it away.
    Quendal::GameFramework::RemoteServicesManager::Instance().SetUserProperty("adjust_id", id);
    GameMaster::Instance()->SetUserId(std::move(id));
}
