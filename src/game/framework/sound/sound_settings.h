#pragma once

/// The switches for music, effects, vibration and notifications. They live in the preferences and drive the
/// mixer.
class SoundSettings {
public:
    /// Takes the mixer's present levels as full volume, and reads the preferences.
    void Init();
    void FetchSettings();

    bool IsMusicOn() const { return _music.isOn; }
    void FetchMusicSetting() { _music.Fetch(); }
    void SetMusicMixer(float slider) { _music.SetMixer(slider); }
    float GetMusicMixer() const { return _music.GetMixer(); }
    void ToggleMusic() { _music.Toggle(1); }
    void ToggleMusicWithCurrentValue() { _music.Toggle(_music.fetchedSlider); }
    void UpdateMusicVolume(float slider) { _music.Update(slider); }

    bool IsSfxOn() const { return _sfx.isOn; }
    void FetchSfxSetting() { _sfx.Fetch(); }
    void SetSfxMixer(float slider) { _sfx.SetMixer(slider); }
    float GetSfxMixer() const { return _sfx.GetMixer(); }
    void ToggleSfx() { _sfx.Toggle(1); }
    void ToggleSfxWithCurrentValue() { _sfx.Toggle(_sfx.fetchedSlider); }
    void UpdateSfxVolume(float slider) { _sfx.Update(slider); }

    bool IsVibrateOn() const { return _isVibrateOn; }
    void FetchVibrateSetting();
    void ToggleVibrate();

    bool IsNotificationOn() const { return _isNotificationOn; }
    void FetchNotificationSetting();
    void ToggleNotification();

private:
    /// A volume, as a slider from 0 (silence) to 1.
    struct Channel {
        void Fetch();
        void SetMixer(float slider) const;
        float GetMixer() const;
        void Toggle(float sliderWhenOn);
        void Update(float slider);

        /// Both the preference and the mixer's parameter.
        const char* key = nullptr;
        float maxDb = 0;
        float fetchedSlider = 1;
        bool isOn = true;
    };

    Channel _music{"MusicVolume"};
    Channel _sfx{"SfxVolume"};
    bool _isVibrateOn = false;
    bool _isNotificationOn = false;
};
