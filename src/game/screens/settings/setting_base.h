#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "game/framework/ui/ui_popup_base.h"
#include "game/online/account/account_linking.h"
#include "game/screens/settings/sound_switches.h"

/// The base of the settings popup.
class SettingBase : public UIPopupBase, public SoundSwitches {
public:
    /// Raised when developer mode is switched on from a settings popup.
    static Event<>& onCheatActivated();

    void OnBtnClosePressed() { OnButtonClosePressed(); }

    void OnSaveProgressPressed();
    // These do nothing without a connection, or once this popup has seen a switch of account.
    void OnLoginFacebookButtonPressed() { LogIn(Provider::Facebook); }
    void OnLoginGoogleButtonPressed() { LogIn(Provider::Google); }
    /// The game has no Apple sign-in.
    void OnLoginAppleButtonPressed() {}
    void ConfirmSignOutFacebook() { LogOut(Provider::Facebook); }
    void ConfirmSignOutGoole() { LogOut(Provider::Google); }
    /// Asks whether to log out of the provider, and runs `confirmAction` if so.
    void ShowConfirmPopup(std::string_view providerStr, const Action& confirmAction);
    // The game has no popup for a refused log-in, and says nothing of one.
    void ShowSignInFailedPopup(std::string_view /*providerStr*/, const Action& /*confirmAction*/) {}

    void Start() override { ShowSettings(); }
    void Update() override { DecodeMorse(); }

private:
    using Provider = AccountLinking::Provider;

    void LogIn(Provider provider);
    void LogOut(Provider provider);
    void OnAccountFlowEnded(bool switched) { lockAction = switched; }

    void OnSwitched() override;
    void OnWordAccepted() override { onCheatActivated().Raise(); }
};
