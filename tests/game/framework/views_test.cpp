/*
 * Tests the interface layer on a canvas: views and their content, the loading view, notices, scene
 * loading, safe areas and coordinate mapping. A view is found by name and asks the asset catalog
 * for a template of the same name, whose content arrives some frames later. Many checks therefore
 * come in pairs, one straight after the call and one after Frames or Wait. Hiding is also spread
 * over time, and callbacks tied to it come when the view has finished hiding.
 */
#include <string>

#include "engine/core/screen.h"
#include "game/framework/ui/gui_view_helper.h"
#include "game/framework/ui/loading_manager.h"
#include "game/framework/ui/pop_up_manager.h"
#include "game/framework/ui/position_mapper.h"
#include "game/framework/ui/safe_zone_scaler.h"
#include "game/framework/ui/scene_loader_manager.h"
#include "game/framework/ui/ui_behavior_base.h"
#include "support/canvas_test.h"
#include "support/near.h"

namespace Quendal::GameFramework::UI {
namespace {

// Keeps the data it was handed, so that a test can see which show it came from.
struct Content : UIContent {
    void OnDataLoaded(const ViewData& given) override { data = given; }

    ViewData data;
};

class ViewsTest : public CanvasTest {
protected:
    ViewsTest() {
        // Only "Home" gets a template here, which is why the view named "Empty" below fails to
        // load its content.
        AssetCatalog::Current().AddTemplate("Home", [](SceneObject& object) { object.Add<Content>(); });
        Make<PositionMapper>().canvas = canvas;
    }
    UIView& AddView(const char* name) {
        SceneObject& object = RectTransform::Create(canvas->Object(), name).Object();
        object.Add<CanvasGroup>();
        object.Add<UIBehaviorBase>();
        return object.Add<UIView>("General");
    }
};

TEST_F(ViewsTest, EveryShowMakesOneNewContentWhichIsHandedTheLatestData) {
    const SceneObject& view = AddView("Home").Object();
    const auto& host = *view.Get<UIBehaviorBase>();
    GuiViewHelper::ShowGeneralGUI("Home", false, {canvas});
    EXPECT_FALSE(host.IsGuiInstanceCreated());
    Frames();
    const Handle<Content> first = host.GetControllerScriptInGui<Content>();
    EXPECT_TRUE(host.IsGuiInstanceCreated());

    // Neither of these shows passes data, so the new content receives the canvas from the first
    // one. Two shows in one frame must still leave a single content, and the handle to the old one
    // empties.
    GuiViewHelper::ShowGeneralGUI("Home", false);
    GuiViewHelper::ShowGeneralGUI("Home", false);
    Frames();
    EXPECT_FALSE(first);
    ASSERT_EQ(view.Children().size(), 1u);
    EXPECT_EQ(host.GetControllerScriptInGui<Content>()->data, ViewData{canvas});
}

TEST_F(ViewsTest, HidingKeepsTheContentUnlessToldEvenIfItIsStillToCome) {
    const SceneObject& view = AddView("Home").Object();
    for (const bool destroyContent : {false, true}) {
        GuiViewHelper::ShowGeneralGUI("Home", true);
        // The hide comes before the content has been made. Without destroyContent it still arrives
        // in the hidden view; with it, the pending content and the one left from the first round
        // are both gone.
        GuiViewHelper::HideGeneralGUI("Home", true, destroyContent);
        EXPECT_FALSE(view.IsActiveSelf());
        Frames();
        EXPECT_EQ(view.Children().empty(), destroyContent);
    }
}

TEST_F(ViewsTest, AMissingViewHostOrTemplateCostsALine) {
    GuiViewHelper::ShowGeneralGUI("Nowhere", true);
    EXPECT_EQ(log.Count("View name: Nowhere in Category: General is not available"), 1);

    const UIView& bare = AddView("Bare");
    bare.Object().Get<UIBehaviorBase>()->DestroyImmediate();
    GuiViewHelper::ShowGeneralGUI("Bare", true);
    EXPECT_EQ(log.Count("Missing UIBehaviorBase Script at UIView: Bare"), 1);
    // A missing host costs only the content; the view itself is still shown.
    EXPECT_TRUE(bare.IsVisible());

    const UIView& empty = AddView("Empty");
    GuiViewHelper::ShowGeneralGUI("Empty", true);
    Frames();
    EXPECT_EQ(log.Count("The GUI template failed to load"), 1);
    EXPECT_FALSE(empty.Object().Get<UIBehaviorBase>()->IsGuiInstanceCreated());
}

TEST_F(ViewsTest, TheLoadingViewClosesOnlyWhenItsBarIsFullAndItIsAllowedTo) {
    UIView& view = AddView("Loading");
    auto& manager = view.Object().Add<LoadingManager>();
    // Runs the close callback from the view's onHidden event, which is why it comes later than
    // IsVisible turning false.
    manager.Listen(view.onHidden, &LoadingManager::OnViewFinishAnimation);
    int closed = 0;
    GuiViewHelper::ShowLoadingView();
    manager.CloseUILoading([&] { ++closed; });
    Wait(1900);
    // Showing the view again starts the bar anew and withdraws the permission to close, so five
    // more seconds don't close it.
    GuiViewHelper::ShowLoadingView();
    Wait(5000);
    EXPECT_TRUE(view.IsVisible());

    // The bar is full by now, so this closes the view at once. It passes no callback, and the one
    // given earlier is still called, exactly once.
    manager.CloseUILoading();
    Frames();
    EXPECT_FALSE(view.IsVisible());
    EXPECT_EQ(closed, 0);
    Wait(500);
    EXPECT_EQ(closed, 1);
}

TEST_F(ViewsTest, ANoticeIgnoresBackAndAnswersOnceItHasHiddenFromWhereItMayShowAnother) {
    PopUpManager& notices = PopUpManager::Instance();
    std::string answers;
    // No popup is registered yet, so nothing is shown and the answer must never be called.
    notices.ShowPopup(
        "", "", [&] { answers += "never"; }, "");
    EXPECT_FALSE(notices.IsShowing());

    RegisterPopup("InfoPopup", [](UIPopup& popup) {
        // Gives the popup a Back handler that would hide it; the notice has to keep Back from
        // getting that far.
        popup.Listen(popup.Object().Add<BackTarget>().onBack, [&popup] { popup.Hide(); });
    });
    // Shows the second notice from within the first one's answer, so the manager must be finished
    // with the first before it calls back.
    const auto showSecond = [&] {
        answers += '1';
        notices.ShowPopup(
            "", "", [&] { answers += '2'; }, "");
    };
    notices.ShowPopup("", "", showSecond, "");
    for (const char* expected : {"1", "12"}) {
        PressKey(Key::Back);
        Wait(500);
        TapAt({});
        // If Back had closed the notice, its answer would have arrived during the wait before the
        // tap. Straight after the tap it must still be missing, as the notice is only starting to
        // hide.
        EXPECT_NE(answers, expected);
        Wait(500);
        EXPECT_EQ(answers, expected);
    }
    EXPECT_FALSE(notices.IsShowing());
}

TEST_F(ViewsTest, ASceneThatIsLoadedAlreadyIsNotLoadedAgain) {
    int builds = 0;
    World::Current().RegisterScene("Demo", [&] { ++builds; });
    for (int time = 0; time < 2; ++time) {
        const TaskHandle load = Spawn(SceneLoaderManager::Instance().LoadSceneByName("Demo"));
        // The first load is still running after the spawn, while the second finds the scene loaded
        // and finishes at once.
        EXPECT_EQ(load.IsRunning(), time == 0);
        Frames(2);
        EXPECT_FALSE(load.IsRunning());
    }
    EXPECT_EQ(builds, 1);
}

TEST_F(ViewsTest, TheSafeZoneFollowsTheInsetsAsTheyComeAndGoWithoutALogLine) {
    auto& panel = RectTransform::Create(canvas->Object(), "Panel").SetOffsets({7, 0}, {0, 0});
    panel.Object().Add<SafeZoneScaler>().topOffset = 48;
    // The canvas is 2160 units high, so the insets are 108 and 216 units, less the 96 of the top one's reach.
    Screen::Current().Configure({1000, 2000}, {{0, 100}, {1000, 1800}}, 200);
    // 1080 units over 1000 pixels is 1.08 units per pixel, so the 100 pixels at the bottom become
    // 108. The panel's own left offset of 7 stays, as there is no inset at the sides.
    EXPECT_THAT(panel.OffsetMin(), IsNear(Vec2(7, 108)));
    EXPECT_THAT(panel.OffsetMax(), IsNear(Vec2(0, -120)));
    Screen::Current().Configure({1000, 2000}, {{0, 0}, {1000, 2000}}, 200);
    // With the insets gone the panel fills the canvas again except for its own offset: 1080 - 7 =
    // 1073.
    EXPECT_THAT(panel.Size(), IsNear(Vec2(1073, 2160)));
    // On its side, the canvas is 2000 pixels across 1080 units: the notch's 100 are 54.
    Screen::Current().Configure({2000, 1000}, {{100, 50}, {1900, 1000}}, 200);
    EXPECT_THAT(panel.OffsetMin(), IsNear(Vec2(54, 27)));
    EXPECT_THAT(panel.OffsetMax(), IsNear(Vec2(-54, 0)));
    Screen::Current().Configure({2000, 1000}, {{0, 0}, {2000, 1000}}, 200);
    EXPECT_THAT(panel.Size(), IsNear(Vec2(1080, 540)));
    // A resize happens often, and a browser shows every line of the log in its console.
    EXPECT_EQ(log.Count("Pixels"), 0);
}

TEST_F(ViewsTest, PointsOfTheWorldAndOfTheInterfaceMapOntoTheCanvas) {
    const PositionMapper& mapper = PositionMapper::Instance();
    EXPECT_THAT(mapper.WorldUIToCanvasPositon({100, -200, 0}), IsNear(Vec2(100, -200)));
    // Canvas positions count from the centre: a point 5 units up in the camera's view lands on the
    // top edge, 1170, and a screen height of 0 on the bottom edge, -1170.
    EXPECT_THAT(mapper.WorldToCanvasPosition({0, 5, 0}, Make<Camera>()), IsNear(Vec2(0, 1170)));
    EXPECT_THAT(Vec2(mapper.ScreenToUIWorldPosition({540, 0, 0})), IsNear(Vec2(540, -1170)));
}

}  // namespace
}  // namespace Quendal::GameFramework::UI
