/*
 * Fills the current world with what the game consists of, then starts it. Pictures, screens and
 * the two scenes are registered first, and loading comes last, because a scene is asked for by its
 * registered name.
 */
#include "game/scenes/application.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/framework/ui/request_att.h"
#include "game/scenes/home/home_screens.h"
#include "game/scenes/hud/hud_screens.h"
#include "game/scenes/interface.h"
#include "game/scenes/online/online_screens.h"
#include "game/scenes/play/play_scene.h"
#include "game/scenes/presentation.h"
#include "game/scenes/shop/shop_screens.h"
#include "game/scenes/startup_scene.h"

using Quendal::GameFramework::RequestATT;

void StartApplication() {
    World& world = World::Current();
    RegisterPictures();
    RegisterCommonScreens();
    RegisterShopScreens();
    RegisterPlayScene();
    RegisterOnlineScreens();
    RegisterHomeScreens();
    RegisterHudScreens();

    world.RegisterScene("First", [] { SceneObject::Create("RequestATT").Add<RequestATT>(); });
    // Registered under the constant of RequestATT, so that both sides agree on the name.
    world.RegisterScene(RequestATT::STARTUP_SCENE, BuildStartupScene);
    world.LoadScene("First");
}
