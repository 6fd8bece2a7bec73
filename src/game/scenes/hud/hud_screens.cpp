/*
 * Connects the screens of a level to the names they are opened by, and sets up the first guide.
 * RegisterHudScreens has to run before one of those names is asked for, as it stores the builders
 * and builds nothing itself. The play view contains a hidden hint panel, which the guide later
 * finds by name under the main canvas and shows while it is guiding.
 */
#include "game/scenes/hud/hud_screens.h"

#include "engine/animation/trail.h"
#include "engine/core/handle.h"
#include "engine/render/world_label.h"
#include "engine/scene/asset_catalog.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_popup.h"
#include "game/flow/guide/tutorial_base.h"
#include "game/flow/guide/tutorial_lvl1.h"
#include "game/flow/guide/unlock_feature_system.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/scenes/hud/hud.h"
#include "game/scenes/hud/level_popups.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/spot.h"
#include "game/scenes/kit/theme.h"
#include "game/screens/goals/goal_task_item.h"
#include "game/screens/support/guide_arrow.h"

namespace {

// The one link between the two builders below: BuildMainGame gives the panel this name and
// BuildFirstGuide searches for it.
constexpr const char* GUIDE_HINT = "GuideHint";

void BuildFirstGuide(SceneObject& root) {
    SceneObject& tip = root.AddChild("Arrow");
    auto& arrow = tip.Add<GuideArrow>();
    arrow.trail = tip.Add<Trail>();
    arrow.trail->outline = Theme::NAVY.WithAlpha(0.6f);
    arrow.animCurve = {{0, 0}, {0.15f, 0.04f}, {0.8f, 0.94f}, {0.98f, 1}};
    arrow.yCurve = {{0, 0.35f}, {1, 0.35f}};
    auto& hand = tip.Add<WorldSprite>("hand", 2.3f);
    hand.offset = {0.1f, -1.05f};
    hand.nearer = 100;
    hand.SetEnabled(false);

    auto& guide = root.Add<TutorialLvl1>();
    guide.guideArrow = arrow;
    guide.GuideCount = 6;
    // The search runs once, when the guide is built, so the play view must already be under the
    // main canvas. If it is not found the handle stays empty, and guiding shows the hand alone.
    const Handle<SceneObject> hint = Canvas::Main()->Object().FindDescendant(GUIDE_HINT);
    guide.Listen(guide.onGuiding, [&hand, hint](bool guiding) {
        hand.SetEnabled(guiding);
        if (hint) hint->SetActive(guiding);
    });
}

void BuildMainGame(SceneObject& root) {
    RectTransform& hint = Kit::Panel(BuildHud(root), At::Top(0, 450, 900, 170), Theme::CREAM, 56);
    // The name is set on an object that starts out inactive, so the guide's search has to reach
    // inactive objects too.
    hint.Object().name = GUIDE_HINT;
    Kit::Words(hint, At::Fill(30, 14, 30, 14), Kit::Inked(46).Wrapped(), "UI_GUIDE");
    Kit::PopIn(hint);
    hint.Object().SetActive(false);
}

}  // namespace

void RegisterHudScreens() {
    AssetCatalog::Current().AddTemplate(UINameConstants::UI_View_MainGame, BuildMainGame);
    AssetCatalog::Current().AddTemplate(UINameConstants::Result, BuildResultView);
    UIPopup::Register(UINameConstants::Pause, BuildPausePopup);
    UIPopup::Register(UINameConstants::OutOfSlot, BuildOutOfSlotPopup);
    UIPopup::Register(UINameConstants::POPUP_OutOfLive, BuildOutOfLivePopup);
    UIPopup::Register(UINameConstants::UnlockBooster, BuildUnlockBoosterPopup);
    UIPopup::Register(UINameConstants::Cheat, BuildConsolePopup);
}

void AddGuides(SceneObject& object) {
    // The guide is handed over as a builder under the key 1, so its objects are not made here.
    object.Add<TutorialSystemHexa>().listTutorials = {{{1}, {"FirstGuide", BuildFirstGuide}}};
    object.Add<UnlockFeatureSystem>().config = {{{4}, {7}, {9}}};
}
