/*
 * Builds the canvas and its stack of layers, where a layer added later covers the earlier ones.
 * BuildInterface first sets up the canvas and its scaling, then fills the layers from the bottom
 * up, and AddView gives each view its fade and settles when its content is made.
 * RegisterCommonScreens only files builders under names, from which the loading view and the
 * notice popup are made later. A view that takes its content at once needs its template in the
 * catalog before BuildInterface runs.
 */
#include "game/scenes/interface.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/widgets/button.h"
#include "game/flow/game_master.h"
#include "game/framework/ui/loading_manager.h"
#include "game/framework/ui/position_mapper.h"
#include "game/framework/ui/ui_behavior_base.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/monetisation/ads/ad_policy.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/spot.h"
#include "game/scenes/kit/theme.h"
#include "game/scenes/shop/banner.h"
#include "game/scenes/test_overlay_layer.h"
#include "game/screens/loading_view.h"
#include "game/screens/support/save_warning.h"

using Quendal::GameFramework::PositionMapper;
using Quendal::GameFramework::UIBehaviorBase;

namespace {

/// A view whose content is made from the template of its name each time it is shown, or else only once, now.
UIView& AddView(SceneObject& layer, const char* name, bool remakesContent) {
    SceneObject& object = Kit::Node(layer, At::Fill(), name).Object();
    object.Add<CanvasGroup>();
    auto& view = object.Add<UIView>(UINameConstants::UI_View_Base_Category);
    view.showSeconds = view.hideSeconds = Theme::VIEW_FADE;
    object.Add<UIBehaviorBase>().allowLoadGUITemplate = remakesContent;
    // A name without a template leaves the view empty, so a caller can still put its pieces in by
    // hand.
    const auto* content = AssetCatalog::Current().Find<ObjectTemplate>(name);
    if (content && !remakesContent) Instantiate(*content, &object);
    return view;
}

SceneObject& AddLayer(SceneObject& canvas, const char* name) {
    SceneObject& layer = Kit::Node(canvas, At::Fill(), name).Object();
    layer.Add<CanvasGroup>();
    return layer;
}

void AddShade(UIView& view) {
    // The margin of -8 carries the sheet 8 units past each side of the view, so that no bright
    // line shows along its rim. As a raycast target it also keeps taps from what lies below.
    Kit::Rounded(view, At::Fill(-8), Theme::SHADE, 0).Area().raycastTarget = true;
}

void BuildBusyView(UIView& view) {
    AddShade(view);
    Kit::Spinner(view, At::Square(150), Theme::WHITE);

    // Kit::Bar returns the fill, so the track is reached as the fill's parent. Switching the track
    // off hides both, which leaves the spinner alone until a start of loading is reported.
    Box& fill = Kit::Bar(view, At::Center(0, -180, 560, 56));
    SceneObject& bar = *fill.Object().Parent();
    bar.SetActive(false);
    auto& manager = view.Object().Add<LoadingManager>();
    // This slider draws nothing here: it carries the progress value, and each change is passed on
    // to the fill.
    manager.progressor = view.Object().Add<Slider>();
    fill.Listen(manager.progressor->onValueChanged, &Graphic::SetFillAmount);
    manager.Listen(manager.OnStartLoadingEvent, [&bar] { bar.SetActive(true); });
    // The bar is put away only once the view is hidden, so the next showing begins with the
    // spinner alone again.
    manager.Listen(view.onHidden, [&bar, &manager] {
        bar.SetActive(false);
        manager.OnViewFinishAnimation();
    });
}

void BuildLoadingView(SceneObject& root) {
    Kit::Place(root);
    Kit::Backdrop(root);
    Kit::Glow(root, At::Center(0, 300, 460, 460), Theme::GOLD.WithAlpha(0.3f));
    Kit::Picture(root, At::Center(0, 300, 440, 440), "logo");
    // The title is shown before any text has loaded, and is the same in every language.
    Kit::Text(root, At::Center(0, -50, 960, 200), Kit::Outlined(180), "Cellvane");
    auto& loading = root.Add<LoadingView>();
    loading.fillBar = Kit::Bar(root, At::Center(0, -520, 720, 80));
    // Shares the bar's centre and is added after it, so the figure stands on top of the fill.
    loading.percentage = Kit::Text(root, At::Center(0, -520, 300, 70), Kit::Outlined(Theme::BODY_TEXT));
}

/// In the banner's place and over it, which every screen keeps clear of, so that it hides nothing that the
/// player needs; above all but the test overlay.
void AddSaveWarning(SceneObject& canvas) {
    RectTransform& notice = AddBottomStrip(canvas, "CannotSave");
    notice.Object().Add<Box>().color = Theme::CREAM;
    // The centre lies 75 below the strip's top and the height is 130, so the text keeps 10 units
    // clear above and below.
    Kit::Words(notice, At::Top(0, Theme::BANNER_HEIGHT / 2, 1000, Theme::BANNER_HEIGHT - 20),
               Kit::Inked(Theme::SMALL_TEXT).Wrapped(), "UI_CANNOT_SAVE");
    canvas.Add<SaveWarning>().notice = notice.Object();
}

void BuildInfoPopup(SceneObject& root) {
    const Kit::Frame frame = Kit::PopupFrame(root, "", 680);
    Button& ok = Kit::TextButton(frame.panel, "Close", At::Bottom(0, 140, 420, 150), Theme::GREEN, "UI_OK");
    // The panel is 680 high, so the body text gets 680 - 160 - 250 = 270 units. The button reaches
    // up to 140 + 75 = 215 from the bottom, which leaves 35 between the two.
    frame.popup.labels = {
        frame.title, Kit::Text(frame.panel, At::Fill(70, 160, 70, 250), Kit::Inked(54).Wrapped()),
        Kit::Text(frame.panel, At::Top(0, 130, 700, 50), Kit::Inked(Theme::SMALL_TEXT, Theme::SOFT_BROWN))};
    frame.popup.buttons = {ok};
    // Captures the popup itself and not `frame`, which is a local that is gone by the time of a
    // tap.
    frame.popup.Listen(ok.onClick, [&popup = frame.popup] { popup.Hide(); });
    Kit::PressOnBack(root, ok);
}

}  // namespace

void BuildInterface(SceneObject& object) {
    object.Add<RectTransform>();
    object.Add<Camera>();
    auto& canvas = object.Add<Canvas>();
    object.Add<PointerRouter>();
    object.Add<PositionMapper>().canvas = canvas;

    // The reference takes the screen's shape, so that the layouts always have their least size.
    const auto fit = [&canvas] {
        // The smaller scale wins, so neither side falls under 1080 by 1920. A screen of 2160 by
        // 2880 has scales 2 and 1.5, and gets a reference of 1440 by 1920.
        const Vec2 screen = Screen::Current().Size();
        const Vec2 scales = screen / Theme::SMALLEST_CANVAS;
        canvas.referenceResolution = screen / std::min(scales.x, scales.y);
        canvas.SetMatchWidthOrHeight(0);
    };
    canvas.Listen(Screen::Current().onChanged, fit);
    // The event tells only of later changes, so the first fit is made by hand.
    fit();
    // Paints the sky into the list's backdrop through the UI camera, so it lines up with the
    // canvas and lies behind the layers.
    canvas.Listen(OnPaint(), [&canvas](DrawList& list) {
        Painter painter(list.backdrop);
        painter.SetTransform(canvas.UICamera().ViewProjection());
        Kit::PaintBackdrop(painter, canvas.Area().LocalRect());
    });

    // The order of the calls from here on is the drawing order; moving one changes what covers
    // what.
    SceneObject& views = AddLayer(object, "Views");
    AddView(views, UINameConstants::UI_View_MainGame, false);
    AddView(views, UINameConstants::HomeView, true);
    AddView(views, UINameConstants::Result, true);
    AddShade(AddView(views, UINameConstants::UI_View_DarkenOverlay, false));
    UIPopup::SetLayer(AddLayer(object, "Popups"));
    AddLayer(object, "Flyers");
    SceneObject& covers = AddLayer(object, "Covers");
    // Made before the loading view, which therefore covers it when both are shown.
    BuildBusyView(AddView(covers, UINameConstants::UI_View_Loading, false));
    // Appears at once, so that nothing half built shows through a fade; hiding still takes
    // VIEW_FADE.
    AddView(covers, UINameConstants::LoadingView, true).showSeconds = 0;
    SceneObject& banner = AddBannerStrip(object);
    // Without a game master the strip is still made, but no ad policy is told of it.
    if (GameMaster* master = GameMaster::Instance()) master->Ads().bannerADS = banner;
    AddSaveWarning(object);
    AddTestOverlayLayer(object);
}

void RegisterCommonScreens() {
    AssetCatalog::Current().AddTemplate(UINameConstants::LoadingView, BuildLoadingView);
    UIPopup::Register(UINameConstants::Info, BuildInfoPopup);
}
