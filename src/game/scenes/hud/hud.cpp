/*
 * Builds the display shown during play and hands its parts to HexaUIController, which drives them.
 * BuildHud puts the controller on the root, then fills the safe area with the level label, coin
 * bar, gear, console button, boosters and goals. The goal presentation flies large icons to the
 * small goal groups, so the groups are made first and their icon places become the destinations.
 * Animation clips are plain functions from a 0 to 1 time to a pose, and the same functions also
 * set the resting state. The boosters sit on a dock of their own, which can move down without
 * taking the rest along.
 */
#include "game/scenes/hud/hud.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/screen.h"
#include "engine/render/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "game/board/boosters/booster_type.h"
#include "game/board/boosters/hexa_booster_button.h"
#include "game/board/hud/hexa_ui_controller.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game_master.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/scenes/home/top_bar.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/spot.h"
#include "game/scenes/kit/theme.h"
#include "game/screens/goals/goal_task_anim_controller.h"
#include "game/screens/goals/goal_task_item.h"
#include "game/screens/home/coin_bar.h"

using Cellvane::BoosterType;

namespace {

constexpr float GOAL_ICON = 108;
constexpr float PRESENTED_ICON = 190;
constexpr float BOOSTER_ROW = 190;

struct GoalGroup {
    RectTransform& group;
    RectTransform& iconPlace;
    Label& text;
};

/// Its content is on a child, which eases in, since the HUD scales the group itself.
GoalGroup AddGoalGroup(Kit::Parent row, float width, Handle<Graphic>* fill) {
    // The HUD gets this outer node, while the pop-in works on the inner one. With a single node
    // the two would overwrite each other's scale.
    RectTransform& group = Kit::Node(row, At::Center(0, 0, width, GOAL_ICON), "Goal");
    RectTransform& content = Kit::Node(group, At::Center(0, 0, width, GOAL_ICON));
    Kit::PopIn(content);
    const Spot track = At::Fill(GOAL_ICON / 2, 16, 0, 16);
    // A group given a `fill` gets a progress bar whose handle is written there; with null it gets
    // a plain capsule. The tile goal alone passes one.
    if (fill) {
        *fill = Kit::Bar(content, track);
        // The fill starts where the icon ends, so that the first tiles show.
        (*fill)->Area().SetOffsets({GOAL_ICON / 4, 9}, {-9, -9});
    } else {
        Kit::Pill(content, track);
    }
    Label& text = Kit::Text(content, At::Fill(GOAL_ICON, 0, 22, 0), Kit::Outlined(46, Theme::NAVY));
    group.Object().SetActive(false);
    // The icon place has no size. It marks the centre of the icon, 54 units in from the left, as
    // the point where a presented goal lands.
    return {group, Kit::Node(content, At::Left(GOAL_ICON / 2, 0, 0, 0)), text};
}

GoalTaskItem& AddPresentedGoal(Kit::Parent row, const char* sprite, RectTransform& destination) {
    auto& item = Kit::Node(row, At::Center(0, 0, 230, 280)).Object().Add<GoalTaskItem>();
    // The picture hangs from its own origin node, so it can travel to the goal group while the
    // score text stays with the item.
    item.originTrans = Kit::Node(item, At::Top(0, 100, 0, 0));
    item.itemTrans = Kit::Picture(*item.originTrans, At::Square(PRESENTED_ICON), sprite).Area();
    item.destTrans = destination;
    // The sizes match the picture made above and the icon of a goal group, so the icon shrinks
    // from 190 to 108 on its way. The curve below is 0 at both ends and 90 half way, so it adds
    // nothing at the start or on landing.
    item.startSize = Vec2(PRESENTED_ICON);
    item.destSize = Vec2(GOAL_ICON);
    item.flyCurve = {{0, 0}, {0.5f, 90}, {1, 0}};
    item.scoreText = Kit::Text(item, At::Bottom(0, 30, 230, 90), Kit::Outlined(84));
    return item;
}

void AddGoals(HexaUIController& hud, Kit::Parent safeArea) {
    RectTransform& row = Kit::Row(safeArea, At::Top(0, 262, 1000, GOAL_ICON), 30);
    const GoalGroup tiles = AddGoalGroup(row, 490, &hud.progressFill);
    const GoalGroup wood = AddGoalGroup(row, 216, nullptr);
    const GoalGroup ice = AddGoalGroup(row, 216, nullptr);
    hud.tileScoreGroup = tiles.group.Object();
    hud.woodScoreGroup = wood.group.Object();
    hud.iceScoreGroup = ice.group.Object();
    hud.scoreText = tiles.text;
    hud.woodText = wood.text;
    hud.iceText = ice.text;
    hud.tileIcon = tiles.iconPlace;

    auto& goals = Kit::Node(safeArea, At::Fill(), "GoalPresentation").Object().Add<GoalTaskAnimController>();
    hud.goalTaskAnim = goals;
    // The controller and the presentation refer to each other, so both must exist before this
    // point.
    goals.UIController = hud;
    SceneObject& band =
        Kit::Rounded(goals, {{0, 0.56f}, {1, 0.56f}, {-8, -260}, {8, 260}}, Theme::NAVY.WithAlpha(0.88f), 0)
            .Object();
    auto& fade = band.Add<CanvasGroup>();
    goals.levelText = Kit::Text(band, At::Top(0, 90, 800, 110), Kit::Outlined(96));
    RectTransform& icons = Kit::Row(band, At::Bottom(0, 190, 1000, 280), 40);
    GoalTaskItem& tileItem = AddPresentedGoal(icons, "goal_tile", tiles.iconPlace);
    GoalTaskItem& woodItem = AddPresentedGoal(icons, "goal_wood", wood.iconPlace);
    // The ice item is created here, after the wood one, so the row reads tile, wood, ice while the
    // list holds tile, ice, wood. Changing one order does not change the other.
    goals.goalTaskItems = {tileItem, AddPresentedGoal(icons, "goal_ice", ice.iconPlace), woodItem};

    constexpr float ICONS_LEAVE = 0.82f;
    const auto pose = [&band, &fade](float t) {
        // The lowest of a rising ramp, 1 and a falling ramp. At t = 0.08 it is 0.5, from 0.16 to
        // 0.82 it is 1, and at t = 0.91 it is back to 0.5. The band is switched off when it
        // reaches 0.
        const float shown = std::min({t / 0.16f, 1.0f, (1 - t) / (1 - ICONS_LEAVE)});
        band.SetActive(shown > 0);
        fade.SetAlpha(shown);
    };
    // The animator is on the parent and not on the band, because the pose deactivates the band at
    // both ends of the clip.
    goals.animator = goals.Object().Add<Animator>();
    // The event fires at the same share of the clip as the fade-out begins, about 0.94 of the 1.15
    // seconds, so the icons set off while the band vanishes.
    goals.animator->AddClip("ShowGoalTask",
                            {1.15f, pose, false, {{ICONS_LEAVE, [&goals] { goals.OnDoneShowUpAnim(); }}}});
    // The clip is stopped before the pose is reset, or a running one would bring the band back on
    // its next step. The pose is captured by copy since the local is gone by the time the event is
    // raised.
    goals.Listen(goals.setUpEvent, [&goals, pose] {
        goals.animator->Stop();
        pose(0);
    });
    pose(0);
}

HexaBoosterButton& AddBooster(Kit::Parent row, float x, BoosterType type, const char* name,
                              const char* sprite) {
    Button& button = Kit::IconButton(row, name, At::Center(x, 0, 186, 170), Theme::CREAM, sprite);
    auto& booster = button.Object().Add<HexaBoosterButton>();
    booster.boosterType = type;
    booster.Listen(button.onClick, &HexaBoosterButton::OnBoosterPressed);

    // The lock takes the place of the amount and the price.
    RectTransform& unlocked = Kit::Node(*button.face, At::Fill());
    booster.boosterAmount = Kit::Badge(unlocked, At::TopRight(10, 8, 74, 74));
    booster.boosterPrice = Kit::Text(unlocked, At::Bottom(0, -10, 210, 60), Kit::Outlined(46, Theme::NAVY));
    Box& lock =
        Kit::Rounded(*button.face, At::Fill(-1, -1, -1, -Theme::BUTTON_EDGE), Theme::PLATE_LOCKED, 60);
    Kit::Picture(lock, At::Top(0, 68, 84, 84), "lock");
    booster.unlockText = Kit::Text(lock, At::Bottom(0, 44, 164, 44), Kit::Inked(38, Theme::WHITE));
    booster.lockedGroup = lock.Object();
    // The two groups are children of the face, so its event reports their changes and this keeps
    // them opposite. It depends on nothing but the lock's own active flag, so running it again
    // gives the same result, and hiding a parent does not count as unlocking.
    const auto follow = [&lock, &unlocked] { unlocked.Object().SetActive(!lock.Object().IsActiveSelf()); };
    booster.Listen(button.face->Object().onChildrenChanged, follow);
    follow();
    return booster;
}

void AddBoosterPanel(HexaUIController& hud, Kit::Parent safeArea, HexaBoosterButton& booster,
                     const char* sprite, const char* hintKey) {
    RectTransform& panel = Kit::Panel(safeArea, At::Bottom(0, BOOSTER_ROW, 940, 190), Theme::CREAM, 60);
    // Lets the panel catch presses, so they do not reach the booster row that lies at the same
    // height beneath it.
    panel.raycastTarget = true;
    Kit::Picture(panel, At::Left(100, 0, 136, 136), sprite);
    Kit::Words(panel, At::Fill(190, 16, 170, 16), Kit::Inked(46).Wrapped().Aligned(TextAlign::Left), hintKey);
    hud.Listen(Kit::IconButton(panel, "Close", At::Right(92, 6, 108, 104), Theme::RED, "icon_close").onClick,
               &HexaUIController::CloseBoosterPanels);
    Kit::PopIn(panel);
    panel.Object().SetActive(false);
    hud.boosterPanels.emplace_back(panel.Object());
    // The panel opens on the booster's own event and not on the button's click, so
    // HexaBoosterButton decides whether a press leads here.
    hud.Listen(booster.onPressedEvent, [&hud, &panel] {
        panel.Object().SetActive(true);
        hud.PlayOpenPanelAnim();
    });
}

/// The safe area, lowered where a short screen and a banner would push the boosters over the tray.
RectTransform& AddBoosterDock(RectTransform& safeArea) {
    // The camera never shows the tray's front edge lower than this share of the screen.
    constexpr float TRAY_EDGE = 0.237f;
    constexpr float ROW_TOP = BOOSTER_ROW + 115;
    constexpr float MOST = 88;
    RectTransform& dock = Kit::Node(safeArea, At::Fill());
    const auto fit = [&dock] {
        const Canvas& canvas = *Canvas::Main();
        // The safe area and the banner inset are in pixels; the division turns them into canvas
        // units, which the layout uses.
        const float floor =
            (Screen::Current().SafeArea().min.y + canvas.BottomInset()) / canvas.PixelsPerUnit();
        // With a canvas 1600 high the tray edge is at 379.2. A floor of 100 gives 100 + 305 -
        // 379.2 = 25.8, so the dock drops by that much; a floor of 200 gives 125.8, which is held
        // to 88. On a canvas 2400 high the result is negative and the dock stays put.
        const float overlap = floor + ROW_TOP - TRAY_EDGE * canvas.Area().Size().y;
        dock.SetAnchoredPosition({0, -glm::clamp(overlap, 0.0f, MOST)});
    };
    // Nothing calls `fit` directly, so the dock keeps its first position until it is sized. A fit
    // moves the dock without resizing it.
    dock.Listen(dock.onResized, fit);
    return dock;
}

void AddBoosters(HexaUIController& hud, Kit::Parent safeArea) {
    RectTransform& row = Kit::Node(safeArea, At::Bottom(0, BOOSTER_ROW, 800, 200), "Boosters");
    auto& fade = row.Object().Add<CanvasGroup>();
    // `away` is 0 at rest and 1 when gone, 160 units lower and transparent. Presses stop counting
    // from half way, before the row has faded out.
    const auto pose = [&row, &fade](float away) {
        row.SetAnchoredPosition({0, BOOSTER_ROW - 160 * away});
        fade.SetAlpha(1 - away);
        fade.blocksPointer = away < 0.5f;
    };
    hud.UIAnimator = row.Object().Add<Animator>();
    hud.UIAnimator->AddClip("SpreadOutAnim", {0.15f, pose});
    // The eased time is turned round, so this clip runs from pose(1) to pose(0), the opposite way
    // to SpreadOutAnim.
    hud.UIAnimator->AddClip("FlyInAnim", {0.25f, [pose](float t) { pose(1 - Evaluate(Ease::OutCubic, t)); }});
    // The view may be hidden in the middle of either clip.
    hud.UIAnimator->defaultClip = "FlyInAnim";
    AddBoosterPanel(hud, safeArea, AddBooster(row, -240, BoosterType::HAMMER, "Hammer", "booster_hammer"),
                    "booster_hammer", "UI_HAMMER_HINT");
    AddBoosterPanel(hud, safeArea, AddBooster(row, 0, BoosterType::SWAP, "Swap", "booster_swap"),
                    "booster_swap", "UI_SWAP_HINT");
    // Refresh gets no hint panel, so it adds no entry to boosterPanels, which holds hammer and
    // then swap.
    AddBooster(row, 240, BoosterType::REFRESH, "Refresh", "booster_refresh");
}

}  // namespace

RectTransform& BuildHud(SceneObject& root) {
    Kit::Place(root);
    GameMaster::Instance()->Developer().UICanvasGroups.emplace_back(root.Add<CanvasGroup>());
    auto& hud = root.Add<HexaUIController>();
    RectTransform& safeArea = Kit::SafeArea(root);
    hud.inGameHUD = safeArea.Object();
    hud.levelText = Kit::Text(safeArea, At::Top(0, Theme::TOP_BAR, 320, 100), Kit::Outlined(70, Theme::NAVY));
    hud.coinbar = BuildCoinBar(safeArea, true).Object();
    hud.settingButton = BuildGear(safeArea, "Pause", UINameConstants::Pause, true).Object();
    // The board locks the rest of the display while it settles, but the player can always pause.
    hud.settingButton->Get<CanvasGroup>()->ignoreParentGroups = true;
    Button& console =
        Kit::IconButton(safeArea, "Console", At::TopRight(110, 410, 110, 104), Theme::PURPLE, "icon_console");
    hud.cheatButton = console.Object();
    hud.cheatButton->SetActive(false);
    hud.Listen(console.onClick, [&hud] { hud.ActiveCheat(); });
    // The boosters and their panels go on the dock, while the goals go straight on the safe area
    // and stay where they are when the dock is lowered.
    AddBoosters(hud, AddBoosterDock(safeArea));
    AddGoals(hud, safeArea);
    return safeArea;
}
