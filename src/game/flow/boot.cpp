#include "game/flow/boot.h"

#include <utility>

#include "engine/core/screen.h"
#include "engine/core/waits.h"
#include "game/analytics/attribution/attribution_helper.h"
#include "game/analytics/history/tracking_history_helper.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"
#include "game/flow/lives/heart_system.h"
#include "game/framework/remote/remote_services_manager.h"

using Quendal::AttributionHelper;
using RozovezEver::TrackingHistoryHelper;

void Boot::Awake() {
    Screen::Current().targetFrameRate = 60;
}

void Boot::Start() {
    Spawn(StartUp());
}

Task<> Boot::StartUp() {
    GameMaster::Instance()->Initialize();
    AttributionHelper::Instance().Init();
    co_await OnDoneLoadingDependencies();
}

Task<> Boot::OnDoneLoadingDependencies() {
    GameMaster& master = *GameMaster::Instance();
    HeartSystem::Instance()->Initialize();
    TrackingHistoryHelper::Instance().Init();
    TrackingHistoryHelper::Instance().TrackUserLogin();
    master.CheckNewUser();
    AttributionHelper::Instance().TryGetAttributionID(Weak(this, &Boot::OnAttributionIDReturn));
    if (!mainGame) co_return;
    mainGame->Startup();
    co_await WaitAtEndOfFrameUntil([this] { return mainGame->IsLoadedDone(); });
}

void Boot::OnAttributionIDReturn(std::string id) {
    Quendal::GameFramework::RemoteServicesManager::Instance().SetUserProperty("adjust_id", id);
    GameMaster::Instance()->SetUserId(std::move(id));
}
