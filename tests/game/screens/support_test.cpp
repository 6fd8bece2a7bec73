/*
 * Checks small UI and scene helpers on a canvas: screen fitting, guide arrows, fill groups,
 * billboards, popup buttons, held presses and animation events. A test makes its objects, lets
 * frames or milliseconds pass, and then reads what the helpers did. Two things the tests change
 * lie outside the objects they make: the current screen and the billboard's static switch.
 */
#include <memory>
#include <tuple>

#include "engine/core/screen.h"
#include "game/framework/ui/position_mapper.h"
#include "game/framework/ui/safe_zone_scaler.h"
#include "game/screens/support/bindings.h"
#include "game/screens/support/button_show_popup.h"
#include "game/screens/support/fill_objects_group.h"
#include "game/screens/support/guide_arrow.h"
#include "game/screens/support/look_at_camera_billboard.h"
#include "game/screens/support/screen_fit.h"
#include "support/canvas_test.h"
#include "support/near.h"

namespace {

class SupportTest : public CanvasTest {
protected:
    // The safe area is the whole screen here, so a test that needs margins has to call Configure
    // itself.
    static void Resize(Vec2 size) { Screen::Current().Configure(size, {{0, 0}, size}, 200); }
    GuideArrow& MakeArrow() {
        auto& arrow = Make<GuideArrow>();
        arrow.trail = arrow.Object().Add<Trail>();
        return arrow;
    }
};

TEST_F(SupportTest, TheCanvasMatchesTheHeightOfWideScreensAndOfEveryTablet) {
    // The width follows from the matched height: 768x1024 becomes 1920 high and 768 * 1920 / 1024
    // = 1440 wide. The iPad model is as slim as a phone at 500x1000, yet gets 1920 too, and so 960
    // in width.
    const std::tuple<Vec2, const char*, Vec2> cases[] = {{{540, 1170}, "Phone", {1080, 2340}},
                                                         {{768, 1024}, "Phone", {1440, 1920}},
                                                         {{500, 1000}, "iPad13,1", {960, 1920}}};
    for (const auto& [screen, model, size] : cases) {
        Resize(screen);
        device.model = model;
        canvas->Object().Add<AutoAdjustUIScaler>();
        Frames();
        EXPECT_THAT(canvas->Area().Size(), IsNear(size));
    }
}

TEST_F(SupportTest, EachShapeOfScreenHasItsReferenceResolutionFromItsBoundaryOn) {
    // With a width of 1000, the height is the ratio in thousandths: 1870 stands for 1.87. The
    // pairs 1870 and 1869, and 1500 and 1499, show that a boundary value belongs to the taller
    // shape.
    const std::pair<float, Vec2> cases[] = {{1870, {1080, 2340}}, {1869, {1080, 1920}}, {1700, {1080, 1920}},
                                            {1601, {768, 1280}},  {1600, {800, 1280}},  {1500, {640, 960}},
                                            {1499, {768, 1024}}};
    for (const auto& [height, reference] : cases) {
        Resize({1000, height});
        EXPECT_EQ(AspectRatioHelper::Instance().GetResolutionReference(), reference) << height;
    }
}

TEST_F(SupportTest, AFullScreenImageCoversTheCanvasFromInsideALopsidedSafeArea) {
    Make<Quendal::GameFramework::PositionMapper>().canvas = canvas;
    SceneObject& safe = RectTransform::Create(canvas->Object(), "Safe").Object();
    safe.Add<Quendal::GameFramework::SafeZoneScaler>();
    auto& image = RectTransform::Create(safe, "Image");
    image.Object().Add<FullScreenImage>();
    Frames();
    // The margins differ, 20 at one end and 1170 - 1100 = 70 at the other, so an image merely
    // centred in the safe area would be off. No frame runs before the checks.
    Screen::Current().Configure({540, 1170}, {{0, 20}, {540, 1100}}, 200);
    EXPECT_THAT(image.WorldRect().min, IsNear(Vec2(-540, -1170)));
    EXPECT_THAT(image.WorldRect().max, IsNear(Vec2(540, 1170)));
}

TEST_F(SupportTest, GuidesFlyOneAfterAnotherEachBendingOutwards) {
    GuideArrow& arrow = MakeArrow();
    Spawn(arrow.Guide({-2, 0, 0}, {-2, 0, 8}));
    Spawn(arrow.Guide({0, 0, 0}, {0, 0, 8}));
    // Half of a flight is about 520 ms, so each stop is near a midpoint. The first guide runs
    // along x = -2 and is bent to -4.25, the second along x = 0 and is bent to 2.25: 2.25 sideways
    // either way, and 3.75 up.
    for (const float x : {-4.25f, 2.25f}) {
        Wait(520);
        EXPECT_LT(glm::distance(Vec2(arrow.Object().Position()), Vec2(x, 3.75f)), 0.1f);
        Wait(520);
    }
    Wait(200);
    EXPECT_FALSE(arrow.trail->emitting);
    EXPECT_TRUE(arrow.IsActive());
}

TEST_F(SupportTest, RemovingAGuideEndsItsFlightAndThoseThatWait) {
    GuideArrow& arrow = MakeArrow();
    for (int i = 0; i < 2; ++i) Spawn(arrow.Guide({0, 0, 0}, {0, 0, 8}));
    // The first guide is in mid-flight here and the second still waits its turn. The 1500 ms below
    // would be enough for the second to move the arrow.
    Wait(300);
    arrow.RemoveGuide();
    const Vec3 stoppedAt = arrow.Object().Position();
    Wait(1500);
    EXPECT_FALSE(arrow.IsActive());
    EXPECT_EQ(arrow.Object().Position(), stoppedAt);
}

TEST_F(SupportTest, ObjectsFillOneAfterAnother) {
    auto& group = Make<FillObjectsGroup>();
    // The three renderers start from one material. Their heights can only differ below if filling
    // one leaves the material of the others alone, and the third keeps its -9.
    const auto shared = std::make_shared<Material>(Material{.fillHeight = -9});
    for (int i = 0; i < 3; ++i)
        group.fillItems.push_back({group.Object().Add<MeshRenderer>(nullptr, shared), 10});
    group.ChangeScore(5);
    group.ChangeScore(10);
    const auto height = [&](int index) { return group.fillItems[index].renderer->material->fillHeight; };
    EXPECT_THAT(Vec3(height(0), height(1), height(2)), IsNear(Vec3(0.6f, 0, -9)));
    // The total is what the items can hold, 3 * 10, and not the score reached.
    EXPECT_EQ(group.TotalScore(), 30);
}

TEST_F(SupportTest, ABillboardFollowsTheCameraOnlyWhileAskedTo) {
    auto& camera = Make<Camera>();
    camera.MakeMain();
    const SceneObject& board = Make<LookAtCameraBillboard>().Object();
    camera.Object().SetRotation(AngleAxis(90, VEC3_UP));
    // The camera has already turned by 90 degrees, so the round without following comes first: the
    // board must still face its old way. The second round then turns it from z to x.
    for (const bool follows : {false, true}) {
        LookAtCameraBillboard::shouldCheckAngle() = follows;
        Frames();
        EXPECT_THAT(board.Rotation() * VEC3_FORWARD,
                    IsNear(Normalized(follows ? Vec3(2, -0.7f, 0) : Vec3(0, -0.7f, 2))));
    }
}

TEST_F(SupportTest, ADoubleTapOpensOnePopupAndClosesATopBarOnce) {
    RegisterPopup("Shop");
    auto& opener = Make<ButtonShowPopup>();
    opener.popupName = "Shop";
    auto& bar = Make<TopGroupController>();
    int closes = 0;
    bar.Listen(bar.onCloseBtnPressed, [&] { ++closes; });
    for (int tap = 0; tap < 2; ++tap) {
        opener.OnButtonPressed(true);
        bar.OnBtnClosePressed();
        // Seven frames lie between the taps, so the second is a new press in a later frame that
        // has to be ignored while the first still counts.
        Frames(7);
    }
    Wait(500);
    EXPECT_TRUE(UIPopup::IsInQueue("Shop"));
    EXPECT_EQ(canvas->Object().GetAllInChildren<UIPopup>(true).size(), 1u);
    EXPECT_EQ(closes, 1);
    // After the pause of 500 ms the bar accepts a press again, so the guard is not for good.
    bar.OnBtnClosePressed();
    Wait(150);
    EXPECT_EQ(closes, 2);
}

TEST_F(SupportTest, AHeldValueRisesToOneAndFallsBackWhenLetGo) {
    auto& rect = AddRect(*canvas);
    rect.raycastTarget = true;
    auto& holding = rect.Object().Add<HoldingCheck>();
    holding.speed = 2;
    float value = -1;
    holding.Listen(holding.onHoldFloat, [&](float now) { value = now; });
    Frames();
    // The start value of -1 is one the check never reports, so it shows that idle frames send no
    // event.
    EXPECT_EQ(value, -1);
    Point(PointerPhase::Down, {});
    Wait(2000);
    // At a speed of 2 per second, two seconds would give 4; the value stops at 1.
    EXPECT_EQ(value, 1);
    Point(PointerPhase::Up, {});
    Wait(250);
    // A quarter of a second at speed 2 takes off 0.5. The tolerance of 0.04 is 20 ms of falling.
    EXPECT_NEAR(value, 0.5f, 0.04f);
}

TEST_F(SupportTest, AnAnimationEventWithoutAnActionDoesNothing) {
    auto& catcher = Make<AnimCatcher>();
    int calls = 0;
    catcher.triggerEvents = {nullptr, [&] { ++calls; }};
    // Indices -1 and 2 lie outside the list and 0 holds an empty function, so only index 1 may
    // call anything.
    for (int index = -1; index <= 2; ++index) catcher.AnimTriggerEvent(index);
    EXPECT_EQ(calls, 1);
}

}  // namespace
