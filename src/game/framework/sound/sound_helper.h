#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_manager.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "game/framework/singletons/mono_singleton.h"
#include "game/framework/sound/haptic_manager.h"
#include "game/framework/sound/sound_names.h"
#include "game/framework/sound/sound_settings.h"

/// The one way by which the game makes sounds and vibrations.
class SoundHelper : public MonoSingleton<SoundHelper> {
public:
    using Sound = Handle<SoundController>;

    /// Empty, with an error line, when the database lacks the sound. The pitch is at most 2.
    Sound PlaySfx(std::string_view name, float pitchLevel = 1, std::string_view databaseName = "Sfx",
                  float fadeInSecs = 0, float fadeOutSecs = 0);
    Sound PlayMusic(std::string_view name, std::string_view databaseName, float fadeInSecs);
    /// Plays the effect at the end of the frame, once however often it is asked for.
    void PlaySingleSFX(const std::string& soundName);

    void StopMusic(Sound sound, float fadeOutSecs) { Spawn(FadeOut(sound, fadeOutSecs, false)); }
    void PauseMusic(Sound sound, float fadeOutSecs) { Spawn(FadeOut(sound, fadeOutSecs, true)); }
    void PauseMusic(Sound sound) { PauseSfx(sound); }
    void PauseSfx(Sound sound);
    void StopSfx(Sound sound);

    /// Both do nothing unless the player has switched vibration on.
    void TriggerHaptic(HapticType type);
    void TriggerCustomHaptic(float intensive, float sharpness, int baseTimer, int amplitude);
    /// Haptics are asked for by kind; this has no effect.
    void Vibrate() {}

    SoundSettings& Settings() { return _soundSettings; }

    void Start() override;
    void LateUpdate() override;

    /// An entry of the database "Music" that plays from the start, if any.
    std::string backgroundMusic;

private:
    Task<> FadeIn(Sound sound, float seconds);
    Task<> FadeOut(Sound sound, float seconds, bool onlyPause);

    SoundSettings _soundSettings;
    std::vector<std::string> _singleSfxs;
};
