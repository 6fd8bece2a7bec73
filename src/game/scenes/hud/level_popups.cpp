/*
 * Builds the result view and the popups that open over a level. The builders share one pattern:
 * make a frame with a title and a panel, add the component that holds the behaviour, then store
 * the labels in it and connect the buttons to its methods. The helpers at the top make the parts
 * that recur, such as a button with a price, a row of amounts and the question asked before a
 * heart is lost. Layout and wiring happen once, at build time, and later changes go through the
 * references kept by the component.
 */
#include "game/scenes/hud/level_popups.h"

#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/animation/particle_system.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/asset_pack.h"
#include "engine/render/text_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/widgets/button.h"
#include "game/flow/developer/cheat_popup.h"
#include "game/flow/lives/heart_system.h"
#include "game/flow/lives/out_of_live_popup.h"
#include "game/framework/ui/ui_name_constants.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/spot.h"
#include "game/scenes/kit/theme.h"
#include "game/screens/goals/unlock_booster_popup.h"
#include "game/screens/popups/out_of_slot_popup.h"
#include "game/screens/popups/pause_popup.h"
#include "game/screens/popups/result_view.h"
#include "game/screens/support/button_show_popup.h"

namespace {

constexpr float WIDE = 680;

/// A wide button with a word on the left and an amount of coins, which is returned, on the right.
Label& AddPricedButton(Kit::Parent panel, const char* name, const Spot& spot, Color color, const char* key,
                       Button** button, const char* sprite = nullptr) {
    *button = &Kit::BlankButton(panel, name, spot, color);
    // Icon, word and amount are children of the face and not of the button, so they belong to the
    // part that is drawn as its surface.
    RectTransform& face = *(*button)->face;
    if (sprite) Kit::Picture(face, At::Left(82, 0, 96, 96), sprite);
    // The word keeps clear of both neighbours. The icon spans 34 to 130 from the left, so the word
    // starts at 140, or at 60 without an icon. The amount is 230 wide and centred 155 from the
    // right, so it ends 270 in, which is the right inset.
    Kit::Words(face, At::Fill(sprite ? 140 : 60, 0, 270, 0), Kit::Outlined(Theme::BUTTON_TEXT, color), key);
    return Kit::Text(face, At::Right(155, 0, 230, 100), Kit::Outlined(Theme::BUTTON_TEXT, color));
}

/// A question about a heart, built into `root`. Gives its popup and its one button; closing it answers no.
std::pair<UIPopup&, Button&> AddConfirmation(SceneObject& root, const char* textKey, const char* name,
                                             const char* buttonKey) {
    // The question gets a child object with a popup of its own, so hiding it leaves the popup on
    // `root` open.
    const Kit::Frame frame =
        Kit::PopupFrame(root.AddChild("AreYouSure"), "UI_ARE_YOU_SURE", 800, Theme::ORANGE);
    Kit::Picture(frame.panel, At::Top(0, 260, 220, 220), "heart");
    Kit::Text(frame.panel, At::Top(0, 255, 160, 100), Kit::Outlined(92, Theme::RED), "-1");
    Kit::Words(frame.panel, At::Top(0, 465, 720, 150), Kit::Inked(Theme::BODY_TEXT).Wrapped(), textKey);
    // Captures the popup and not the frame, because the frame is a local that is gone when the
    // button is pressed. Closing just hides the question; what a yes does is connected by the
    // caller.
    frame.popup.Listen(Kit::CloseButton(frame).onClick, [&popup = frame.popup] { popup.Hide(); });
    return {frame.popup,
            Kit::TextButton(frame.panel, name, At::Bottom(0, 145, 520, 150), Theme::RED, buttonKey)};
}

Label& AddAmount(Kit::Parent row, const char* sprite) {
    RectTransform& entry = Kit::Node(row, At::Center(0, 0, 224, 130));
    // The picture covers 0 to 116 of the entry and the text starts at 122, which leaves 102 of the
    // 224 units for the number.
    Kit::Picture(entry, At::Left(58, 0, 116, 116), sprite);
    return Kit::Text(entry, At::Fill(122, 0, 0, 0), Kit::Inked(72).Aligned(TextAlign::Left));
}

RectTransform& AddInset(Kit::Parent panel, float y, float height, float spacing) {
    // Gives back the row inside the plate and not the plate itself, so that what is added to it is
    // lined up side by side.
    return Kit::Row(Kit::Rounded(panel, At::Top(0, y, 740, height), Theme::SAND, 48), At::Fill(), spacing);
}

void AddCelebration(const Kit::Frame& frame) {
    // Moved to the first place among the panel's children, so the rays are drawn behind the title
    // and the content that the frame has already added.
    Kit::Rays(frame.panel, At::Top(0, -170, 1300, 1300), Theme::GOLD.WithAlpha(0.55f))
        .Object()
        .SetSiblingIndex(0);
    std::vector<SceneObject*> stars;
    // A star is packed as x, y and size. The negative y puts it above the panel's top edge, and
    // the middle one is higher and larger than its neighbours.
    for (const Vec3 star : {Vec3(-230, -190, 210), Vec3(0, -245, 280), Vec3(230, -190, 210)}) {
        stars.push_back(&Kit::Picture(frame.panel, At::Top(star.x, star.y, star.z, star.z), "star").Object());
        // The tilt follows from x: the outer stars lean by 230 / 14, about 16.4, in opposite
        // directions, and the middle one stands upright.
        stars.back()->SetLocalRotation(AngleAxis(-star.x / 14, VEC3_FORWARD));
    }
    ParticleSystem& confetti = Kit::Burst(frame.panel, At::Top(0, -200, 0, 0),
                                          {.sprite = "fx_confetti",
                                           .colors = {Theme::TILES.begin(), Theme::TILES.end() - 1},
                                           .count = 90,
                                           .seconds = 1.8f,
                                           .size = 64,
                                           .reach = 800,
                                           .fall = 700,
                                           .spin = 500});
    // The list is captured by copy since the local ends with this function. The stars pop in turn,
    // each taking a third of the clip: the first from t = 0.17 to 0.5, the second from 0.4 to
    // 0.73, the third from 0.63 to 0.97. OutBack goes a little past full size before it settles.
    const auto pose = [stars](float t) {
        for (size_t i = 0; i < stars.size(); ++i)
            stars[i]->SetLocalScale(
                Vec3(Evaluate(Ease::OutBack, Clamp01(3 * t - 0.5f - 0.7f * static_cast<float>(i)))));
    };
    auto& animator = frame.panel.Object().Add<Animator>();
    // The confetti is set off a quarter of the way in, after 0.225 seconds, while the first star
    // is still growing.
    animator.AddClip("Celebrate", {0.9f, pose, false, {{0.25f, [&confetti] { confetti.Play(); }}}});
    // No code here plays the clip; being the default is what starts it.
    animator.defaultClip = "Celebrate";
}

}  // namespace

void BuildResultView(SceneObject& root) {
    Kit::Place(root);
    auto& view = root.Add<ResultView>();
    // The frame is on a child, unlike in the popups below, so the view on `root` is separate from
    // the popup it holds.
    const Kit::Frame frame = Kit::PopupFrame(root.AddChild("Result"), "UI_WELL_DONE", 860, Theme::GREEN);
    // Lowers the panel by 140, which makes room for the stars that stand above its top edge.
    frame.panel.SetAnchoredPosition({0, -140});
    view.popup = frame.popup;
    AddCelebration(frame);
    Kit::Words(frame.panel, At::Top(0, 160, 700, 60), Kit::Inked(46, Theme::SOFT_BROWN), "UI_SCORE");
    view.tileCountText = AddAmount(AddInset(frame.panel, 300, 180, 0), "goal_tile");
    // This count has no neighbours in its row, so its text may run 120 units past the right end of
    // the entry.
    view.tileCountText->Area().SetOffsets({130, 0}, {120, 0});
    view.reachedLevelText = Kit::Words(frame.panel, At::Bottom(0, -90, 900, 60),
                                       Kit::Outlined(Theme::BODY_TEXT), "UI_REACHED_LAST_LEVEL")
                                .Object();

    // One pointer serves both buttons. AddPricedButton overwrites it, so the first click has to be
    // connected before the second call.
    Button* button = nullptr;
    view.doubleCoinText = AddPricedButton(frame.panel, "ClaimDouble", At::Bottom(0, 335, WIDE, 160),
                                          Theme::BLUE, "UI_CLAIM_DOUBLE", &button, "ad");
    view.Listen(button->onClick, &ResultView::OnClaimADSPressed);
    view.coinText = AddPricedButton(frame.panel, "Claim", At::Bottom(0, 140, WIDE, 160), Theme::GREEN,
                                    "UI_CLAIM", &button);
    view.Listen(button->onClick, &ResultView::OnClaimPressed);
}

void BuildPausePopup(SceneObject& root) {
    const Kit::Frame frame = Kit::PopupFrame(root, "UI_PAUSED", 950);
    auto& pause = root.Add<PausePopup>();
    pause.overlay = frame.overlay;
    pause.Listen(Kit::CloseButton(frame).onClick, &PausePopup::OnCloseButtonPressed);
    const auto add = [&](int line, const char* name, Color color, const char* key,
                         const char* sprite) -> Event<>& {
        return Kit::TextButton(frame.panel, name, At::Top(0, 220 + 192 * static_cast<float>(line), 620, 150),
                               color, key, sprite)
            .onClick;
    };
    // Resume and the close button lead to the same method, so a change there affects both.
    pause.Listen(add(0, "Resume", Theme::GREEN, "UI_RESUME", ""), &PausePopup::OnCloseButtonPressed);
    pause.Listen(add(1, "Retry", Theme::ORANGE, "UI_RETRY", "icon_retry"), &PausePopup::OnRetryButtonPressed);
    auto& settings = root.Add<ButtonShowPopup>();
    settings.popupName = UINameConstants::Setting;
    // Passes false, where the gear in a level passes true to have its popup queued.
    settings.Listen(add(2, "Settings", Theme::VIOLET, "UI_SETTINGS", "icon_gear"),
                    [&settings] { settings.OnButtonPressed(false); });
    pause.Listen(add(3, "Quit", Theme::BLUE, "UI_PAGE_HOME", "icon_home"), &PausePopup::OnQuitButtonPressed);

    // Built after the menu, so the question lies over its buttons. The menu's own Retry goes to
    // OnRetryButtonPressed, and RetryLevel is connected to the yes button.
    const auto [question, yes] = AddConfirmation(root, "UI_RETRY_COSTS", "Retry", "UI_RETRY");
    pause.areYouSurePopup = question;
    pause.Listen(yes.onClick, &PausePopup::RetryLevel);
}

void BuildOutOfSlotPopup(SceneObject& root) {
    const Kit::Frame frame = Kit::PopupFrame(root, "UI_OUT_OF_MOVES", 990);
    auto& popup = root.Add<OutOfSlotPopup>();
    popup.overlay = frame.overlay;
    popup.Listen(Kit::CloseButton(frame).onClick, &OutOfSlotPopup::OnButtonClosedPressed);
    Kit::Words(frame.panel, At::Top(0, 165, 700, 60), Kit::Inked(46, Theme::SOFT_BROWN), "UI_STILL_TO_GO");
    // Sized for three entries: 3 * 224 plus two gaps of 16 is 704, within the 740 of the plate.
    RectTransform& missing = AddInset(frame.panel, 320, 200, 16);
    popup.textTilesNeeded = AddAmount(missing, "goal_tile");
    popup.textWoodNeeded = AddAmount(missing, "goal_wood");
    popup.textIceNeeded = AddAmount(missing, "goal_ice");
    Kit::Words(frame.panel, At::Top(0, 480, 740, 50), Kit::Inked(Theme::SMALL_TEXT, Theme::SOFT_BROWN),
               "UI_REVIVE_HINT");

    Button* revive = nullptr;
    popup.textPrice = AddPricedButton(frame.panel, "Revive", At::Bottom(0, 360, 740, 170), Theme::GREEN,
                                      "UI_PLAY_ON", &revive);
    popup.Listen(revive->onClick, &OutOfSlotPopup::OnPlayOnPressed);
    // This button and Retry together are as wide as the one above: this one spans -370 to 50 and
    // Retry 80 to 370, with a gap of 30 between them.
    popup.Listen(Kit::TextButton(frame.panel, "ReviveAd", At::Bottom(-160, 150, 420, 146), Theme::BLUE,
                                 "UI_PLAY_ON", "ad")
                     .onClick,
                 &OutOfSlotPopup::OnADSPlayOnPressed);
    popup.Listen(
        Kit::TextButton(frame.panel, "Retry", At::Bottom(225, 150, 290, 146), Theme::ORANGE, "UI_RETRY")
            .onClick,
        &OutOfSlotPopup::OnRetryButtonPressed);

    const auto [question, yes] = AddConfirmation(root, "UI_GIVE_UP_COSTS", "Quit", "UI_GIVE_UP");
    popup.areYouSureHeart = question;
    // Giving up is connected to the yes button here; closing the question returns the player to
    // the offer to play on.
    popup.Listen(yes.onClick, &OutOfSlotPopup::GoHome);
}

void BuildOutOfLivePopup(SceneObject& root) {
    const Kit::Frame frame = Kit::PopupFrame(root, "UI_MORE_LIVES", 930, Theme::RED);
    auto& popup = root.Add<OutOfLivePopup>();
    popup.overlay = frame.overlay;
    popup.titleLabel = frame.title;
    popup.Listen(Kit::CloseButton(frame).onClick, &OutOfLivePopup::OnClick_ButtonClose);
    RectTransform& row = AddInset(frame.panel, 230, 190, 10);
    // Makes one picture per heart the player can hold, read when the popup is built, so
    // HeartSystem must exist by then. A maximum raised later adds no pictures to this row.
    for (int i = 0; i < HeartSystem::Instance()->MaxHeart(); ++i)
        popup.hearts.emplace_back(Kit::Picture(row, At::Square(126), "heart"));
    // The popup gets both sprites, so a heart in the row can change its look without being
    // rebuilt.
    popup.heldHeart = AssetPack::Current().FindSprite("heart");
    popup.missingHeart = AssetPack::Current().FindSprite("heart_empty");
    Kit::Words(frame.panel, At::Top(-120, 405, 420, 60),
               Kit::Inked(46, Theme::SOFT_BROWN).Aligned(TextAlign::Right), "UI_NEXT_LIFE");
    popup.timerLabel =
        Kit::Text(frame.panel, At::Top(235, 405, 240, 80), Kit::Inked(64).Aligned(TextAlign::Left));

    Button* refill = nullptr;
    popup.txtPrice = AddPricedButton(frame.panel, "Refill", At::Bottom(0, 345, WIDE, 160), Theme::GREEN,
                                     "UI_REFILL", &refill, "heart");
    // Lies over the heart that AddPricedButton draws 82 from the left, so the two offsets have to
    // change together.
    popup.countLabel = Kit::Text(*refill->face, At::Left(82, 2, 76, 60), Kit::Outlined(46, Theme::RED));
    popup.Listen(refill->onClick, &OutOfLivePopup::OnClick_ButtonGameCurrency);
    popup.Listen(Kit::TextButton(frame.panel, "RefillAd", At::Bottom(0, 145, WIDE, 160), Theme::BLUE,
                                 "UI_ONE_LIFE", "ad")
                     .onClick,
                 &OutOfLivePopup::OnClick_ButtonAds);
}

void BuildUnlockBoosterPopup(SceneObject& root) {
    const Kit::Frame frame = Kit::PopupFrame(root, "UI_NEW_BOOSTER", 1020, Theme::PURPLE);
    auto& popup = root.Add<UnlockBoosterPopup>();
    popup.overlay = frame.overlay;
    // Rays, glow and icon share a centre and are added from back to front with sizes 520, 280 and
    // 270, so the larger ones show round the icon.
    Kit::Rays(frame.panel, At::Top(0, 310, 520, 520), Theme::GOLD);
    Kit::Glow(frame.panel, At::Top(0, 310, 280, 280), Theme::CREAM);
    popup.boosterIcon = Kit::Picture(frame.panel, At::Top(0, 310, 270, 270), "");
    popup.boosterName = Kit::Text(frame.panel, At::Top(0, 550, 700, 90), Kit::Inked(80));
    popup.boosterDesc =
        Kit::Text(frame.panel, At::Top(0, 685, 720, 150), Kit::Inked(46, Theme::SOFT_BROWN).Wrapped());
    popup.Listen(
        Kit::TextButton(frame.panel, "Claim", At::Bottom(0, 145, 560, 156), Theme::GREEN, "UI_CLAIM_FREE")
            .onClick,
        &UnlockBoosterPopup::OnClaimPressed);
}

void BuildConsolePopup(SceneObject& root) {
    const Kit::Frame frame = Kit::PopupFrame(root, "UI_CONSOLE", 820, Theme::PURPLE);
    // High on the screen, clear of a phone's keyboard.
    frame.panel.SetAnchoredPosition({0, 300});
    auto& console = root.Add<CheatPopup>();
    console.overlay = frame.overlay;
    console.Listen(Kit::CloseButton(frame).onClick, &CheatPopup::OnButtonClosePressed);
    Kit::Words(frame.panel, At::Top(0, 165, 740, 100), Kit::Inked(36, Theme::SOFT_BROWN).Wrapped(),
               "UI_CONSOLE_COMMANDS");
    console.inputField = Kit::Field(frame.panel, "Command", At::Top(0, 310, 740, Theme::TOUCH_TARGET));
    console.Listen(console.inputField->onChanged, &CheatPopup::OnTextFieldEnd);
    // Submitting from the field and pressing the button below run the same method, so a command is
    // handled alike either way.
    console.Listen(console.inputField->onSubmit, &CheatPopup::OnSubmitButtonPressed);
    console.error = Kit::Text(frame.panel, At::Top(0, 420, 740, 60), Kit::Inked(46, Theme::RED));
    // The error line takes no part in the first view, but its place at 420 is kept free between
    // the field and the switch.
    console.error->Object().SetActive(false);

    Button& toggle = Kit::FlatButton(frame.panel, "ShowInterface", At::Top(0, 520, 700, 100));
    Kit::Words(*toggle.face, At::Fill(0, 0, 180, 0), Kit::Inked(46).Aligned(TextAlign::Left),
               "UI_SHOW_INTERFACE");
    console.enableUI = Kit::Switch(*toggle.face, At::Right(76, 0, 152, 84));
    // The whole row acts as the button. It asks for the opposite of what the switch shows at the
    // press: a value of 0 calls ToggleUI(true). The switch is not set here, so that is left to
    // ToggleUI.
    console.Listen(toggle.onClick, [&console] { console.ToggleUI(console.enableUI->Value() == 0); });
    console.submitBtn =
        Kit::TextButton(frame.panel, "Submit", At::Bottom(0, 130, 460, 140), Theme::GREEN, "UI_SUBMIT");
    console.Listen(console.submitBtn->onClick, &CheatPopup::OnSubmitButtonPressed);
}
