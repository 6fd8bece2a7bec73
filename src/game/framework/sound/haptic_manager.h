#pragma once

#include <string_view>

#include "engine/core/device.h"
#include "engine/scene/component.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

enum class HapticType { Soft, Light, Medium, Heavy, Button, Success, Error };

/// Turns a kind of haptic into a vibration of the device.
class HapticManager : public SingletonMonoNoAutoGen<HapticManager> {
public:
    void TriggerHaptic(HapticType type);
    void VibrateAndroid(int milliseconds, int amplitude);
    /// The stock effects: 0 click, 1 double click, 2 tick, 5 heavy click.
    void AndroidVibrationPredefined(int predefined);
    void PlayContinuousHaptics(float /*intensity*/, float /*sharpness*/, float /*duration*/) {
        VibrateAndroid(250, 100);
    }
    /// No device of ours can play a transient.
    void PlayTransientHaptics(float /*intensity*/, float /*sharpness*/) {}
    void StartHapticEngine();
    /// The pattern of the Button kind, for a device that plays patterns.
    std::string_view ButtonJSON() const;

    void Awake() override { StartHapticEngine(); }

private:
    Device* _device = nullptr;
};

/// Lets a scene bind a haptic to a button or an animation event.
class HapticPlayer : public Component {
public:
    void PlayHaptic(HapticType type);
    void PlayHapticLight() { PlayHaptic(HapticType::Light); }
};
