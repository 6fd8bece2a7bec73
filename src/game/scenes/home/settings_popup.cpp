/*
 * Builds the settings popup in a long form with an account button and a short one without. Each
 * control is made by a helper that places it and ties its click to a method of SettingPopup, so no
 * setting is changed here. The helpers for switches return the part that shows the state, and the
 * popup keeps these to bring them in line with the settings.
 */
#include "game/scenes/home/settings_popup.h"

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets/button.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/spot.h"
#include "game/scenes/kit/theme.h"
#include "game/screens/settings/setting_popup.h"
#include "game/screens/settings/sound_switches.h"

namespace {

using Handler = void (SettingPopup::*)();

// Makes a button with two looks: the green face means on, and a cover with the same picture and a
// red slash means off. The cover is given to the returned ToggleButtonUI as lockFunc.
ToggleButtonUI& AddSoundSwitch(SettingPopup& settings, Kit::Parent panel, float x, const char* name,
                               const char* sprite, const char* key, Handler flip) {
    Button& button = Kit::IconButton(panel, name, At::Top(x, 225, 180, 164), Theme::GREEN, sprite);
    // The negative margins let the cover reach past the face, at the bottom by the height of the
    // button's edge, so that no green shows around it.
    Box& off = Kit::Rounded(*button.face, At::Fill(-1, -1, -1, -Theme::BUTTON_EDGE), Theme::CREAM_EDGE, 58);
    Kit::Picture(off, At::Square(108), sprite);
    Kit::Picture(off, At::Square(130), "icon_slash", Theme::RED);
    Kit::Words(panel, At::Top(x, 365, 230, 50), Kit::Inked(Theme::SMALL_TEXT, Theme::SOFT_BROWN), key);
    settings.Listen(button.onClick, flip);
    auto& look = button.Object().Add<ToggleButtonUI>();
    look.lockFunc = off.Object();
    return look;
}

// The whole row takes the press, not just the switch at its end. The returned slider is the
// switch's display.
Slider& AddDisplaySwitch(SettingPopup& settings, Kit::Parent panel, float y, const char* name,
                         const char* sprite, const char* key, Handler flip) {
    Button& row = Kit::FlatButton(panel, name, At::Top(0, y, 720, Theme::TOUCH_TARGET));
    Kit::Rounded(*row.face, At::Fill(), Theme::SAND, 40);
    Kit::Picture(*row.face, At::Left(70, 0, 70, 70), sprite, Theme::SOFT_BROWN);
    // The margins clear both neighbours: the picture ends at 70 + 35 = 105 from the left, and the
    // switch reaches 106 + 76 = 182 in from the right.
    Kit::Words(*row.face, At::Fill(130, 0, 200, 0), Kit::Inked(46).Aligned(TextAlign::Left), key);
    settings.Listen(row.onClick, flip);
    return Kit::Switch(*row.face, At::Right(106, 0, 152, 84));
}

void AddLink(SettingPopup& settings, Kit::Parent panel, float x, const char* name, const char* key,
             Handler open) {
    Button& link = Kit::FlatButton(panel, name, At::Bottom(x, 150, 340, 70));
    Kit::Words(*link.face, At::Fill(), Kit::Inked(42, Theme::BLUE), key);
    settings.Listen(link.onClick, open);
}

}  // namespace

void BuildSettingsPopup(SceneObject& root, bool withAccount) {
    // The long form is 180 higher to make room for the account button. In the short one the second
    // switch row is centred 1130 - 645 = 485 above the bottom, just where that button would stand.
    const Kit::Frame frame = Kit::PopupFrame(root, "UI_SETTINGS", withAccount ? 1310 : 1130);
    auto& settings = root.Add<SettingPopup>();
    settings.overlay = frame.overlay;
    settings.Listen(frame.popup.onShown, &SettingPopup::OnFinishShowView);
    settings.Listen(Kit::CloseButton(frame).onClick, &SettingPopup::OnBtnClosePressed);

    settings.btnMusic = AddSoundSwitch(settings, frame.panel, -250, "Music", "icon_music", "UI_MUSIC",
                                       &SettingPopup::OnClick_ButtonMusic);
    settings.btnSfx = AddSoundSwitch(settings, frame.panel, 0, "Sound", "icon_sound", "UI_SOUND",
                                     &SettingPopup::OnClick_ButtonSfx);
    settings.btnVibrate = AddSoundSwitch(settings, frame.panel, 250, "Vibration", "icon_vibrate",
                                         "UI_VIBRATION", &SettingPopup::OnClick_ButtonVibrate);
    // The order counts, as the popup can tell the sliders apart only by their place: colour
    // blindness first, then numbers.
    settings.sliders = {AddDisplaySwitch(settings, frame.panel, 495, "ColorBlind", "icon_symbols",
                                         "UI_COLOR_BLIND", &SettingPopup::OnToggleColorBlind),
                        AddDisplaySwitch(settings, frame.panel, 645, "ShowNumber", "icon_numbers",
                                         "UI_SHOW_NUMBER", &SettingPopup::OnToggleShowNumber)};

    if (withAccount) {
        Button& save = Kit::TextButton(frame.panel, "SaveProgress", At::Bottom(0, 485, 620, 136), Theme::BLUE,
                                       "UI_SAVE_PROGRESS", "icon_cloud");
        settings.Listen(save.onClick, &SettingPopup::OnSaveProgressPressed);
    }
    Button& rate = Kit::TextButton(frame.panel, "Rate", At::Bottom(0, 310, 620, 136), Theme::ORANGE,
                                   "UI_RATE", "icon_star");
    settings.Listen(rate.onClick, &SettingPopup::OnClick_ButtonRate);
    AddLink(settings, frame.panel, -180, "Terms", "UI_TERMS", &SettingPopup::OnTermOfUseButtonPressed);
    AddLink(settings, frame.panel, 180, "Privacy", "UI_PRIVACY", &SettingPopup::OnPrivacyButtonPressed);
    // Created without a text key, unlike the captions; the popup is given the label to fill in.
    settings.version = Kit::Text(frame.panel, At::Bottom(0, 62, 600, 44), Kit::Inked(34, Theme::SOFT_BROWN));
}
