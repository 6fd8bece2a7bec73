#pragma once

#include "engine/core/event.h"
#include "game/framework/ui/ui_popup_base.h"
#include "game/screens/settings/sound_switches.h"

/// The base of the settings popup.
class SettingBase : public UIPopupBase, public SoundSwitches {
public:
    /// Raised when developer mode is switched on from a settings popup.
    static Event<>& onCheatActivated();

    void OnBtnClosePressed() { OnButtonClosePressed(); }

    void Start() override { ShowSettings(); }
    void Update() override { DecodeMorse(); }

private:
    void OnSwitched() override;
    void OnWordAccepted() override { onCheatActivated().Raise(); }
};
