/*
 * Keeps the player's switches and volumes in the preferences, and maps a slider from 0 to 1 onto
 * mixer levels in decibels. Init has to run before the volumes are used, because it records the
 * level that a slider of 1 stands for.
 */
#include "game/framework/sound/sound_settings.h"

#include "engine/audio/sound_manager.h"
#include "engine/core/math.h"
#include "engine/storage/preferences.h"

namespace {

constexpr const char* STR_VIBRATE = "Vibrate";
constexpr const char* STR_NOTIFICATION = "Notification";
constexpr float MIN_VOLUME_DB = SoundManager::SILENCE_DB;

}  // namespace

void SoundSettings::Init() {
    // Read the levels before FetchSettings, which overwrites them with the player's own volume.
    for (Channel* channel : {&_music, &_sfx})
        channel->maxDb = SoundManager::Current().MixerLevel(channel->key);
    FetchSettings();
}

void SoundSettings::FetchSettings() {
    FetchMusicSetting();
    FetchSfxSetting();
    FetchVibrateSetting();
    FetchNotificationSetting();
}

void SoundSettings::FetchVibrateSetting() {
    _isVibrateOn = Preferences::GetInt(STR_VIBRATE) != 0;
}

void SoundSettings::ToggleVibrate() {
    _isVibrateOn = !_isVibrateOn;
    Preferences::SetInt(STR_VIBRATE, _isVibrateOn);
}

void SoundSettings::FetchNotificationSetting() {
    _isNotificationOn = Preferences::GetInt(STR_NOTIFICATION) != 0;
}

void SoundSettings::ToggleNotification() {
    _isNotificationOn = !_isNotificationOn;
    Preferences::SetInt(STR_NOTIFICATION, _isNotificationOn);
}

void SoundSettings::Channel::Fetch() {
    constexpr float QUIETEST_ON = 0.1f;
    // With nothing stored, the fallback is the mixer's present position, which is 1 right after
    // Init has read maxDb.
    fetchedSlider = Clamp01(Preferences::GetFloat(key, GetMixer()));
    SetMixer(fetchedSlider);
    // A slider of 0.05 still sets the mixer but counts as off.
    isOn = fetchedSlider >= QUIETEST_ON;
}

void SoundSettings::Channel::SetMixer(float slider) const {
    // Linear in decibels: if silence were -80 and maxDb 0, a slider of 0.5 would give -40, which
    // GetMixer turns back into 0.5.
    SoundManager::Current().SetMixerLevel(key, glm::mix(MIN_VOLUME_DB, maxDb, slider));
}

float SoundSettings::Channel::GetMixer() const {
    return (SoundManager::Current().MixerLevel(key) - MIN_VOLUME_DB) / (maxDb - MIN_VOLUME_DB);
}

// Leaves fetchedSlider alone, so switching off and on with the current value brings back 0.6 if
// that was fetched last and no fetch came between.
void SoundSettings::Channel::Toggle(float sliderWhenOn) {
    isOn = !isOn;
    const float slider = isOn ? sliderWhenOn : 0;
    SetMixer(slider);
    Preferences::SetFloat(key, slider);
}

void SoundSettings::Channel::Update(float slider) {
    Preferences::SetFloat(key, slider);
    Fetch();
}
