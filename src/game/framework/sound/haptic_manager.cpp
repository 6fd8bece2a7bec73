/*
 * Reduces a kind of haptic to a single pulse, a length in milliseconds and an amplitude, and sends
 * it to the device that Awake looked up. HapticPlayer goes through SoundHelper, which checks the
 * player's vibration setting first; a call made directly on the manager skips that check.
 */
#include "game/framework/sound/haptic_manager.h"

#include "engine/core/runtime.h"
#include "engine/render/asset_pack.h"
#include "engine/ui/widgets/button.h"
#include "game/framework/sound/sound_helper.h"

void HapticManager::TriggerHaptic(HapticType type) {
    switch (type) {
        case HapticType::Soft: return VibrateAndroid(10, 10);
        case HapticType::Light: return VibrateAndroid(10, 50);
        case HapticType::Medium: return VibrateAndroid(10, 100);
        case HapticType::Heavy: return VibrateAndroid(50, 120);
        // Button needs a player of patterns, which none of the hosts has.
        case HapticType::Button:
        case HapticType::Success:
        case HapticType::Error: return;
    }
}

// Without a device the request is dropped, so callers need not test for one.
void HapticManager::VibrateAndroid(int milliseconds, int amplitude) {
    if (_device) _device->Vibrate(milliseconds, amplitude);
}

// Compares with 2 alone: 2 gives Light, 5 gives Heavy, and 0 and 1 both give Medium.
void HapticManager::AndroidVibrationPredefined(int predefined) {
    constexpr int TICK = 2;
    TriggerHaptic(predefined == TICK  ? HapticType::Light
                  : predefined > TICK ? HapticType::Heavy
                                      : HapticType::Medium);
}

void HapticManager::StartHapticEngine() {
    _device = TryUse<Device>();
}

std::string_view HapticManager::ButtonJSON() const {
    return AssetPack::Current().Blob("resources/Haptic/Button");
}

void HapticPlayer::PlayHaptic(HapticType type) {
    SoundHelper::Instance().TriggerHaptic(type);
}
