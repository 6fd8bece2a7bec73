/*
 * Builds the counters and the gear along the top edge of the safe area. The two counters start
 * from the same capsule, then put their component on the capsule's object and hand it the icons,
 * labels and buttons it works with. Presses are wired through the component's Listen, so layout is
 * decided here and behaviour in the components. The returned references point at objects that live
 * in the scene under the given parent.
 */
#include "game/scenes/home/top_bar.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/lives/heart_bar.h"
#include "game/scenes/kit/theme.h"
#include "game/screens/home/coin_bar.h"
#include "game/screens/support/button_show_popup.h"

namespace {

constexpr float LEFT_MARGIN = 44;
constexpr float ICON = 100;
constexpr float WIDTH = 330;

/// A capsule with room for an icon on its left.
RectTransform& AddCounter(Kit::Parent parent, const char* name, float left) {
    // `left` is the counter's left edge while the spot takes its centre, so half the width is
    // added: 44 becomes 44 + 165 = 209.
    RectTransform& counter =
        Kit::Node(parent, At::TopLeft(left + WIDTH / 2, Theme::TOP_BAR, WIDTH, ICON), name);
    Kit::Pill(counter, At::Fill(ICON / 3, 4, 0, 4));
    return counter;
}

Button& AddPlus(Kit::Parent counter, const char* name) {
    return Kit::IconButton(counter, name, At::Right(48, 6, 76, 70), Theme::GREEN, "icon_plus");
}

Label& AddAmount(Kit::Parent counter) {
    return Kit::Text(counter, At::Fill(ICON + 6, 0, 96, 0), Kit::Inked(Theme::BODY_TEXT, Theme::WHITE));
}

}  // namespace

Spot CoinIconSpot() {
    // Has to agree with the icon in BuildCoinBar: the counter begins at LEFT_MARGIN and its icon
    // is centred half an icon further in, at 44 + 50 = 94.
    return At::TopLeft(LEFT_MARGIN + ICON / 2, Theme::TOP_BAR, ICON, ICON);
}

CoinBar& BuildCoinBar(Kit::Parent safeArea, bool isInGame) {
    RectTransform& counter = AddCounter(safeArea, "CoinBar", LEFT_MARGIN);
    auto& bar = counter.Object().Add<CoinBar>();
    bar.isInGame = isInGame;
    bar.txtCoin = AddAmount(counter);
    SceneObject& icon = Kit::Picture(counter, At::Left(ICON / 2, 0, ICON, ICON), "coin").Object();
    bar.iconTransf = icon;
    bar.animator = icon.Add<Animator>();
    // The scale is 1 at both ends and peaks at 1 + 0.5 * 0.5 = 1.25 half way, so a finished tick
    // leaves the coin at its normal size.
    bar.animator->AddClip("tick", {0.2f, [&icon](float t) { icon.SetLocalScale(Vec3(1 + t * (1 - t))); }});
    bar.hitParticle = Kit::Burst(icon, At::Fill(),
                                 {.sprite = "fx_spark",
                                  .colors = {Theme::GOLD, Theme::WHITE},
                                  .count = 6,
                                  .seconds = 0.35f,
                                  .size = 40,
                                  .reach = 95});
    bar.Listen(AddPlus(counter, "AddCoins").onClick, &CoinBar::OnButtonAddPressed);
    return bar;
}

void BuildHeartBar(Kit::Parent safeArea) {
    RectTransform& counter = AddCounter(safeArea, "HeartBar", LEFT_MARGIN + WIDTH + 40);
    auto& bar = counter.Object().Add<HeartBar>();
    // Both hearts share one spot, and the count is a child of the normal heart, so hiding that
    // heart hides its number too.
    const Spot icon = At::Left(ICON / 2, 0, ICON, ICON);
    bar.normalIcon = Kit::Picture(counter, icon, "heart").Object();
    bar.countLabel =
        Kit::Text(*bar.normalIcon, At::Center(0, 3, 70, 60), Kit::Outlined(Theme::BODY_TEXT, Theme::RED));
    bar.infiniteIcon = Kit::Picture(counter, icon, "heart_infinite").Object();
    bar.timerLabel = AddAmount(counter);
    bar.maxLabel =
        Kit::Words(counter, At::Fill(ICON, 0, 30, 0), Kit::Inked(Theme::BODY_TEXT, Theme::WHITE), "UI_MAX")
            .Object();
    Button& plus = AddPlus(counter, "AddHearts");
    bar.plusButton = plus.Object();
    bar.Listen(plus.onClick, &HeartBar::OnButtonHeartPress);
}

Button& BuildGear(Kit::Parent safeArea, std::string name, std::string popupName, bool isInGame) {
    Button& gear = Kit::IconButton(safeArea, std::move(name),
                                   At::TopRight(LEFT_MARGIN + 66, Theme::TOP_BAR - 6, 128, 120),
                                   Theme::VIOLET, "icon_gear");
    auto& opener = gear.Object().Add<ButtonShowPopup>();
    opener.popupName = std::move(popupName);
    // The click handler reads this flag at the press and keeps no copy, so a later change to the
    // component takes effect.
    opener.isInGame = isInGame;
    // In a level the popup is queued, which stops the play time.
    opener.Listen(gear.onClick, [&opener] { opener.OnButtonPressed(opener.isInGame); });
    return gear;
}
