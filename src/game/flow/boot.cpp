#include "game/flow/boot.h"

#include "engine/core/screen.h"
#include "engine/core/waits.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"
#include "game/flow/lives/heart_system.h"

void Boot::Awake() {
    Screen::Current().targetFrameRate = 60;
}

void Boot::Start() {
    Spawn(StartUp());
}

Task<> Boot::StartUp() {
    GameMaster::Instance()->Initialize();
    co_await OnDoneLoadingDependencies();
}

Task<> Boot::OnDoneLoadingDependencies() {
    GameMaster& master = *GameMaster::Instance();
    HeartSystem::Instance()->Initialize();
    master.CheckNewUser();
    if (!mainGame) co_return;
    mainGame->Startup();
    co_await WaitAtEndOfFrameUntil([this] { return mainGame->IsLoadedDone(); });
}
