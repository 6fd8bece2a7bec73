/*
 * Starts sounds from the sound databases, fades them over frames, and lets haptics through only
 * when the player's setting allows them. PlaySfx builds on PlayMusic, which finds the entry and
 * starts the optional fade-in. Fades run as spawned tasks that test their handle again after each
 * wait, since the sound can go away in between. Names queued by PlaySingleSFX are played and
 * cleared in LateUpdate.
 */
#include "game/framework/sound/sound_helper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"

SoundHelper::Sound SoundHelper::PlaySfx(std::string_view name, float pitchLevel,
                                        std::string_view databaseName, float fadeInSecs, float fadeOutSecs) {
    constexpr float MAX_PITCH = 2;
    const Sound sound = PlayMusic(name, databaseName, fadeInSecs);
    if (!sound) return sound;
    sound->pitch = std::min(pitchLevel, MAX_PITCH);
    // The fade-out starts right away, not near the sound's end.
    if (fadeOutSecs > 0) StopMusic(sound, fadeOutSecs);
    return sound;
}

SoundHelper::Sound SoundHelper::PlayMusic(std::string_view name, std::string_view databaseName,
                                          float fadeInSecs) {
    const Sound sound = SoundManager::Current().Play(databaseName, name);
    if (!sound)
        Log::Error("The sound database {} mismatches or does not contain the sound {}", databaseName, name);
    if (sound && fadeInSecs > 0) Spawn(FadeIn(sound, fadeInSecs));
    return sound;
}

void SoundHelper::PlaySingleSFX(const std::string& soundName) {
    // The search keeps names unique: three requests for one name before LateUpdate give one sound.
    if (std::find(_singleSfxs.begin(), _singleSfxs.end(), soundName) == _singleSfxs.end())
        _singleSfxs.push_back(soundName);
}

void SoundHelper::PauseSfx(Sound sound) {
    if (sound) sound->Pause();
}

void SoundHelper::StopSfx(Sound sound) {
    if (sound) sound->Stop();
}

void SoundHelper::TriggerHaptic(HapticType type) {
    // Even with vibration on, the manager may be null, in a scene that holds none or while the
    // application quits.
    if (HapticManager* haptics = _soundSettings.IsVibrateOn() ? HapticManager::Instance() : nullptr)
        haptics->TriggerHaptic(type);
}

void SoundHelper::TriggerCustomHaptic(float /*intensive*/, float /*sharpness*/, int baseTimer,
                                      int amplitude) {
    if (HapticManager* haptics = _soundSettings.IsVibrateOn() ? HapticManager::Instance() : nullptr)
        haptics->VibrateAndroid(baseTimer, amplitude);
}

void SoundHelper::Start() {
    constexpr float MUSIC_FADE_IN = 2;
    // The settings come first, so that the mixer has the player's volume before the music starts.
    _soundSettings.Init();
    if (!backgroundMusic.empty()) PlayMusic(backgroundMusic, "Music", MUSIC_FADE_IN);
}

void SoundHelper::LateUpdate() {
    for (const std::string& name : _singleSfxs) PlaySfx(name);
    _singleSfxs.clear();
}

Task<> SoundHelper::FadeIn(Sound sound, float seconds) {
    sound->volume = 0;
    sound->Play();
    while (sound && sound->volume < 1) {
        // The rise is linear: over 2 seconds, a frame of 0.02 adds 0.01. The divisor is above 0
        // because PlayMusic spawns this only for a positive time.
        sound->volume = std::min(sound->volume + Time::Delta() / seconds, 1.0f);
        co_await NextFrame();
    }
}

Task<> SoundHelper::FadeOut(Sound sound, float seconds, bool onlyPause) {
    const float startVolume = sound ? sound->volume : 0;
    // Each step takes a share of the starting volume, so a fade from 0.4 lasts as long as one from
    // 1. With a time of 0 the loop is skipped and the stop or pause follows directly.
    while (sound && sound->volume > 0 && seconds > 0) {
        sound->volume -= startVolume * Time::Delta() / seconds;
        co_await NextFrame();
    }
    if (!onlyPause) co_return StopSfx(sound);
    PauseSfx(sound);
    // The volume returns only after the pause and the frame's end, so that the jump back is not
    // heard and a later resume has its former level.
    co_await EndOfFrame();
    if (sound) sound->volume = startVolume;
}
