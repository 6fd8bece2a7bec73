/*
 * Builds the home view and registers it, with the settings popups, under the names by which they
 * are opened. The view holds a carousel whose cells choose between shop, home and leaderboard
 * pages, and below it a bar with a tab for each. Taps on a tab and the back action both go through
 * HomeView::OnIconTap, while the animators handed to the view show which tab is selected. Pages
 * are built from templates, so their code runs later than that which lays out the view.
 */
#include "game/scenes/home/home_screens.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/animation/skeleton.h"
#include "engine/core/math.h"
#include "engine/core/screen.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/carousel.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/framework/ui/safe_zone_scaler.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/monetisation/offers/special_offer_handler.h"
#include "game/scenes/home/level_map.h"
#include "game/scenes/home/settings_popup.h"
#include "game/scenes/home/top_bar.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/spot.h"
#include "game/scenes/kit/theme.h"
#include "game/scenes/shop/shop_screens.h"
#include "game/screens/home/carousel_event_propagator.h"
#include "game/screens/home/home_carousel_cell.h"
#include "game/screens/home/home_menu.h"
#include "game/screens/home/home_view.h"
#include "game/screens/map/level_group.h"
#include "game/screens/support/skeleton_players.h"

namespace {

constexpr float BAR_HEIGHT = 230;
constexpr float TAB_WIDTH = 360;

void BuildHomePage(SceneObject& root) {
    Kit::Place(root);
    auto& page = root.Add<HomeMenu>();
    LevelGroup& map = BuildLevelMap(page);
    // The handle is read once, here. The page must therefore be built beneath a HomeView, and
    // after BuildHomeView has set lockAction.
    map.lockView = root.GetInParent<HomeView>()->lockAction;
    Button& play = Kit::TextButton(root, "Play", At::Bottom(0, 190, 580, 186), Theme::GREEN, "UI_PLAY");
    page.Listen(play.onClick, &HomeMenu::OnPlayButtonPressed);
    AddRemoveAdsButton(root);
    page.Listen(map.onRested, [] { SpecialOfferHandler::Instance()->CheckFlow(); });
}

/// A page from the catalogue, whose lists pass sideways drags on to the carousel.
ObjectTemplate SidePage(const char* key) {
    // The catalogue is searched when the page is built, not when the template is made, so the
    // order in which screens are registered does not matter. A key that is not found leaves the
    // page empty. The lists are looked for after the build, since they do not exist before it.
    return {key, [key](SceneObject& root) {
                if (const auto* page = AssetCatalog::Current().Find<ObjectTemplate>(key)) page->build(root);
                for (const ScrollView* list : root.GetAllInChildren<ScrollView>(true))
                    list->Object().Add<CarouselEventPropagator>();
            }};
}

void BuildCell(SceneObject& root) {
    Kit::Place(root);
    // The pages stand in the same order as the tabs of AddPageBar, from left to right.
    root.Add<HomeCarouselCell>().pageTemplates = {
        SidePage("ShopPage"), {"HomePage", BuildHomePage}, SidePage("LeaderboardPage")};
}

// Makes a tab that is placed by its distance from HOME: HOME itself is centred, and the next index
// lies 360 to the right. Two motions are kept on separate objects so that they add up: the hop
// moves the picture inside the holder, while the animator's clip moves and scales the holder.
void AddTab(HomeView& view, Kit::Parent bar, int index, const char* name, const char* sprite,
            const char* key) {
    Button& tab = Kit::FlatButton(
        bar, name,
        At::Center(TAB_WIDTH * static_cast<float>(index - HomeView::HOME), 0, TAB_WIDTH, BAR_HEIGHT));
    RectTransform& holder = Kit::Node(*tab.face, At::Square(140));
    // The name is what ties the picture to the "Bone" track of the hop below.
    Kit::Picture(holder, At::Fill(), sprite).Object().name = "Bone";
    const Curve hop{{0, 0}, {0.4f, 26}, {1, 0}};
    const Curve wobble{{0, 0}, {0.3f, -9}, {0.65f, 7}, {1, 0}};
    holder.Object().Add<Skeleton>().animations["hop"] = {0.45f,
                                                         {{.bone = "Bone", .rise = hop, .degrees = wobble}}};
    auto& skeleton = holder.Object().Add<SkeletonExposeFunctions>();
    auto& caption = Kit::Words(*tab.face, At::Bottom(0, 44, TAB_WIDTH - 30, 60), Kit::Outlined(46), key)
                        .Object()
                        .Add<CanvasGroup>();

    auto& animator = tab.Object().Add<Animator>();
    // Here t tells how far the tab is selected. At 0 the icon rests at its own size without a
    // caption; at 1 it is raised by 52, a quarter larger, and the caption is opaque.
    animator.AddClip(HomeView::BASE_ANIM, {1, [&holder, &caption](float t) {
                                               holder.SetAnchoredPosition({0, 52 * t});
                                               holder.Object().SetLocalScale(Vec3(1 + 0.25f * t));
                                               caption.SetAlpha(t);
                                           }});
    // Icons are kept in the order of the AddTab calls, so a new tab must be added at its place in
    // the row.
    view.icons.emplace_back(animator);
    view.Listen(tab.onClick, [&view, &skeleton, index] {
        skeleton.PlaySkeletonAnim("hop");
        view.OnIconTap(index);
    });
}

void AddPageBar(HomeView& view, Kit::Parent safeArea) {
    // The bar and the highlight run on under the system's own bar and the banner, and the bar out to the
    // screen's edges past the notch of a phone on its side, while the tabs keep inside.
    constexpr float RUN_ON = 600;
    RectTransform& bar = Kit::Node(safeArea, {{0, 0}, {1, 0}, {0, 0}, {0, BAR_HEIGHT}}, "Bottom");
    RectTransform& band = Kit::Rounded(bar, At::Fill(-8, 0, -8, -RUN_ON), Theme::NAVY, 0).Area();
    // Widens the band by the unsafe margins, turned from pixels into canvas units. A safe area
    // that begins at pixel 120, with 2 pixels to the unit, gives 60, and so a left offset of -68.
    const auto reach = [&band] {
        const Canvas* canvas = Canvas::Main();
        if (!canvas) return;
        const Rect safe = Screen::Current().SafeArea();
        const float left = std::max(safe.min.x, 0.0f) / canvas->PixelsPerUnit();
        const float right = std::max(Screen::Current().Size().x - safe.max.x, 0.0f) / canvas->PixelsPerUnit();
        band.SetOffsets({-8 - left, -RUN_ON}, {8 + right, 0});
    };
    band.Listen(Quendal::GameFramework::SafeZoneScaler::onRectUpdate(), reach);
    // The event reports only later changes, so the first layout is made by hand.
    reach();
    RectTransform& highlight =
        Kit::Rounded(bar, At::Top(0, RUN_ON / 2 - 42, TAB_WIDTH, RUN_ON), Theme::VIOLET, 52).Area();
    view.selectBG = highlight.Object().Add<Animator>();
    view.selectBG->AddClip(
        HomeView::BASE_ANIM,
        {1, [&highlight](float t) {
             // Runs across the three tabs: t = 0 gives -360, 0.5 gives 0 and 1 gives 360. The
             // height is read back so that only x changes.
             highlight.SetAnchoredPosition({TAB_WIDTH * (2 * t - 1), highlight.AnchoredPosition().y});
         }});
    AddTab(view, bar, HomeView::SHOP, "Shop", "page_shop", "UI_PAGE_SHOP");
    AddTab(view, bar, HomeView::HOME, "Home", "page_home", "UI_PAGE_HOME");
    AddTab(view, bar, HomeView::LEADERBOARD, "Leaderboard", "page_leaderboard", "UI_PAGE_LEADERBOARD");
}

void BuildHomeView(SceneObject& root) {
    Kit::Place(root);
    auto& view = root.Add<HomeView>();
    Kit::Backdrop(root);
    RectTransform& safeArea = Kit::SafeArea(root);
    view.carouselView = Kit::Node(safeArea, At::Fill(0, Theme::TOP_BAR + 90, 0, BAR_HEIGHT), "Carousel")
                            .Object()
                            .Add<Carousel>();
    view.carouselView->cellTemplate = {"Cell", BuildCell};
    AddPageBar(view, safeArea);
    BuildCoinBar(safeArea, false);
    BuildHeartBar(safeArea);
    BuildGear(safeArea, "Settings", UINameConstants::PopupSettings, false);
    view.lockAction = Kit::Blocker(root).Object();
    view.lockAction->SetActive(false);
    // Back leads to the home tab, but is ignored while the lock is active, so that it cannot
    // change the page under it.
    view.Listen(root.Add<BackTarget>().onBack, [&view] {
        if (!view.lockAction->IsActiveSelf()) view.OnIconTap(HomeView::HOME);
    });
}

}  // namespace

void RegisterHomeScreens() {
    AssetCatalog::Current().AddTemplate(UINameConstants::HomeView, BuildHomeView);
    // One builder serves both names; the flag decides whether the button for saving progress is
    // there.
    UIPopup::Register(UINameConstants::PopupSettings,
                      [](SceneObject& root) { BuildSettingsPopup(root, true); });
    UIPopup::Register(UINameConstants::Setting, [](SceneObject& root) { BuildSettingsPopup(root, false); });
}
