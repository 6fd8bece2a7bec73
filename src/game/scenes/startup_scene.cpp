/*
 * Creates the long-lived part of the game: a service object for each group of managers, and the
 * canvas with the interface. The groups are built one after the other, and components are linked
 * right after they are added, through handles, references and callbacks. The order matters,
 * because later steps use what earlier ones made: the presentation is given the game master, and
 * the boot step searches the finished canvas for the game view.
 */
#include "game/scenes/startup_scene.h"

#include <string>
#include <utility>

#include "engine/core/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/install_settings.h"
#include "game/board/boosters/boosters_config.h"
#include "game/flow/boot.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"
#include "game/flow/lives/heart_system.h"
#include "game/framework/clock/timer_handler.h"
#include "game/framework/localization/localization.h"
#include "game/framework/remote/remote_services_manager.h"
#include "game/framework/singletons/global_services.h"
#include "game/framework/sound/haptic_manager.h"
#include "game/framework/sound/sound_helper.h"
#include "game/framework/ui/pop_up_manager.h"
#include "game/framework/ui/scene_loader_manager.h"
#include "game/online/account/quendal_authen.h"
#include "game/online/database/game_online_data.h"
#include "game/online/database/online_db.h"
#include "game/online/leaderboard/leaderboard_manager.h"
#include "game/online/network/network_check.h"
#include "game/online/network/new_version_checker.h"
#include "game/scenes/attribution_setup.h"
#include "game/scenes/hud/hud_screens.h"
#include "game/scenes/interface.h"
#include "game/scenes/monetisation_setup.h"
#include "game/scenes/presentation.h"
#include "game/screens/main_game_view.h"
#include "game/screens/review/in_app_review.h"

using Quendal::GameFramework::PopUpManager;
using Quendal::GameFramework::UI::SceneLoaderManager;

namespace {

SceneObject& CreateServiceObject(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.Add<GlobalServices>();
    return object;
}

void AddRemoteServices(SceneObject& object) {
    auto& remote = object.Add<Quendal::GameFramework::RemoteServicesManager>();
    remote.enableRemoteConfig = InstallSettings::Flag("enableRemoteConfig", true);
    remote.enableAuthentication = InstallSettings::Flag("enableAuthentication", true);
    remote.remoteConfigFetchTimeExpire =
        static_cast<float>(InstallSettings::Number("remoteConfigCacheHours"));
    remote.enable_logs = InstallSettings::Flag("logServices");
    remote.secretKeys = {"CheatPass"};
    // Reuses the flag read above, so the version checker and the remote services log together or
    // not at all.
    object.Add<Quendal::GameFramework::NewVersionChecker>().enable_logs = remote.enable_logs;
    object.Add<InAppReview>();
}

// The clock gets its day stamp through two callbacks that read and write the user profile. They
// ask the game master for the profile at each call, so the profile need not be ready when the
// clock is made. The handle is captured by value because the parameter is gone by the time they
// run, and it is used unchecked, so the game master must still be alive then.
void AddClock(SceneObject& object, Handle<GameMaster> master) {
    auto& clock = object.Add<RozovezEver::TimerHandler>();
    clock.getTodayTime = [master] { return master->GetUserProfile().TodayTime(); };
    clock.setTodayTime = [master](std::string stamp) {
        master->GetUserProfile().SetTodayTime(std::move(stamp));
    };
}

void AddFramework(SceneObject& object) {
    object.Add<AssetCatalogDummy>();
    object.Add<Quendal::GameFramework::Localization>();
    AddRemoteServices(object);
    object.Add<SceneLoaderManager>();
    object.Add<PopUpManager>();
    object.Add<HapticManager>();
    object.Add<SoundHelper>().backgroundMusic = "theme";
}

void AddGameMaster(SceneObject& object) {
    object.Add<HeartSystem>();
    object.Add<BoostersConfig>();
    // This reference is used across further Add calls on the same object, so those must leave
    // existing components where they are.
    auto& master = object.Add<GameMaster>();
    master.developer = object.Add<DeveloperMode>();
    master.network = object.Add<NetworkCheck>();
    master.network->enableLog = InstallSettings::Flag("logServices");
    // These three are given the game master, so they follow once its links to the developer mode
    // and the network check are set.
    AddClock(object, master);
    AddAttribution(object, master);
    AddMonetisation(object, master);
}

void AddOnline(SceneObject& object) {
    object.Add<OnlineDB>();
    object.Add<Quendal::Auth::QuendalAuthen>();
    object.Add<GameOnlineData>();
    object.Add<LeaderboardManager>();
}

void AddBoot(SceneObject& object, const SceneObject& canvas) {
    auto& game = object.Add<Game>();
    // Looked up once, here. If the interface were built after this, the game would be left without
    // its view.
    game.gameView = canvas.GetInChildren<MainGameView>(true);
    object.Add<Boot>().mainGame = game;
}

}  // namespace

void BuildStartupScene() {
    AddFramework(CreateServiceObject("Framework"));
    AddGameMaster(CreateServiceObject("GameMaster"));
    AddOnline(CreateServiceObject("Online"));
    AddGuides(CreateServiceObject("Guides"));
    SceneObject& canvas = CreateServiceObject("Canvas");
    // Fills the canvas, and so has to come before AddBoot, which searches it.
    BuildInterface(canvas);
    // Instance() is dereferenced unchecked, which relies on AddGameMaster having run above.
    AddPresentation(canvas, *GameMaster::Instance());
    AddBoot(CreateServiceObject("Boot"), canvas);
}
