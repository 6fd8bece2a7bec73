/*
 * Flips the sound settings, redraws the switches from them, and watches for a word keyed in Morse.
 * A press changes the setting first and redraws afterwards, because UpdateButtons reads the state
 * back from the settings. The music switch then adds a dash and the effects switch a dot.
 * DecodeMorse polls `_morse`, which collects these signals, and rewards the finished word.
 */
#include "game/screens/settings/sound_switches.h"

#include "game/flow/developer/developer_mode.h"
#include "game/flow/game_master.h"
#include "game/framework/sound/haptic_manager.h"
#include "game/framework/sound/sound_helper.h"
#include "game/framework/sound/sound_settings.h"
#include "game/framework/utils/morse_translator.h"

using Quendal::GameFramework::MorseTranslator;

void ToggleButtonUI::OnToggle(bool enabled) {
    // The overlay stands for "off", so it gets the opposite of the switch's state.
    if (lockFunc) lockFunc->SetActive(!enabled);
}

void ToggleButton::OnToggle(bool enabled) {
    // The image is looked up when first needed and then kept; an object without one draws nothing.
    if (!buttonImg) buttonImg = Object().Get<Image>();
    if (buttonImg) buttonImg->sprite = enabled ? toggleOn : toggleOff;
}

void SoundSwitches::UpdateButtons() const {
    const SoundSettings& settings = SoundHelper::Instance().Settings();
    btnMusic->OnToggle(settings.IsMusicOn());
    btnSfx->OnToggle(settings.IsSfxOn());
    btnVibrate->OnToggle(settings.IsVibrateOn());
}

void SoundSwitches::OnClick_ButtonMusic() {
    SoundHelper::Instance().Settings().ToggleMusic();
    UpdateButtons();
    OnSwitched();
    AddSignal(MorseTranslator::DASH);
}

void SoundSwitches::OnClick_ButtonSfx() {
    SoundHelper::Instance().Settings().ToggleSfx();
    UpdateButtons();
    OnSwitched();
    AddSignal(MorseTranslator::DOT);
}

void SoundSwitches::OnClick_ButtonVibrate() {
    SoundHelper::Instance().Settings().ToggleVibrate();
    UpdateButtons();
    OnSwitched();
}

void SoundSwitches::ShowSettings() const {
    if (version) version->SetText(GameMaster::Instance()->Version().value_or(""));
    UpdateButtons();
}

void SoundSwitches::DecodeMorse() {
    // Until the word is complete, a frame ends here. After that the subclass's hook runs first,
    // before the cheat is activated.
    if (!_morse.Update()) return;
    OnWordAccepted();
    GameMaster::Instance()->Developer().ActiveCheat();
    if (version) version->SetText("Cheat is activated");
    SoundHelper::Instance().TriggerHaptic(HapticType::Success);
}

void SettingsView::OnClick_ButtonRate() const {
    GameMaster::Instance()->OpenStorePage();
}
