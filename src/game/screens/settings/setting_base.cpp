#include "game/screens/settings/setting_base.h"

#include "engine/core/runtime.h"
#include "game/framework/sound/haptic_manager.h"
#include "game/framework/sound/sound_helper.h"

Event<>& SettingBase::onCheatActivated() {
    struct Holder {
        Event<> event;
    };
    return PerRun<Holder>().event;
}

void SettingBase::OnSwitched() {
    SoundHelper::Instance().TriggerHaptic(HapticType::Soft);
}
