/*
 * Handles the account buttons of the settings. OnSaveProgressPressed opens the provider popup and
 * hands it the login handlers; LogIn either starts linking or, for an account already logged in,
 * asks before signing out. Login and logout both set lockAction, and LogIn refuses to start while
 * it is set.
 */
#include "game/screens/settings/setting_base.h"

#include "engine/core/runtime.h"
#include "game/flow/game_master.h"
#include "game/framework/localization/localization.h"
#include "game/framework/sound/haptic_manager.h"
#include "game/framework/sound/sound_helper.h"
#include "game/online/account/save_progress_popup.h"
#include "game/online/network/network_check.h"

using Quendal::GameFramework::Localized;

Event<>& SettingBase::onCheatActivated() {
    struct Holder {
        Event<> event;
    };
    // Holder is local to this function, so PerRun, which is keyed by type, gives this event an
    // instance of its own.
    return PerRun<Holder>().event;
}

void SettingBase::OnSaveProgressPressed() {
    Guarded([this] {
        // Not queued: it would wait for this popup, whose buttons it needs, to close.
        const UIPopup* popup = UIPopup::ShowByName(SaveProgressPopup::NAME, false);
        // Either the popup or its component may be missing; then nothing is set up.
        if (auto* providers = popup ? popup->Object().Get<SaveProgressPopup>() : nullptr) {
            providers->Setup(Weak(this, &SettingBase::OnLoginGoogleButtonPressed),
                             Weak(this, &SettingBase::OnLoginFacebookButtonPressed),
                             Weak(this, &SettingBase::OnLoginAppleButtonPressed));
        }
    });
}

void SettingBase::LogIn(Provider provider) {
    if (lockAction || !GameMaster::Instance()->Network().HasInternetConnection()) return;
    const std::string_view name = provider == Provider::Facebook ? "Facebook" : "Google";
    if (AccountLinking::IsLoggedIn(provider))
        return ShowConfirmPopup(
            name, Weak(this, provider == Provider::Facebook ? &SettingBase::ConfirmSignOutFacebook
                                                            : &SettingBase::ConfirmSignOutGoole));

    // Set before the flow starts, so that a second press returns at the check above.
    lockAction = true;
    // A retry enters LogIn again, and so passes the lock and connection checks once more.
    const Action retry = Weak(this, [this, provider] { LogIn(provider); });
    AccountLinking::LogIn(provider, Weak(this, [this, name, retry] { ShowSignInFailedPopup(name, retry); }),
                          Weak(this, &SettingBase::OnAccountFlowEnded));
}

void SettingBase::ShowConfirmPopup(std::string_view providerStr, const Action& confirmAction) {
    // Not queued: this popup, which stays beneath it, would hold it back.
    UIPopup* popup = UIPopup::ShowByName(SaveProgressPopup::CONFIRM_NAME, false);
    if (!popup) return;
    popup->SetLabelTexts({Localized("UI_LOGOUT"), Localized("UI_LOGOUT_QUESTION", providerStr)});
    // Signing out hangs on the first button alone; showing the popup changes nothing yet.
    Listen(popup->buttons.at(0)->onClick, confirmAction);
}

void SettingBase::LogOut(Provider provider) {
    lockAction = true;
    AccountLinking::LogOut(provider, Weak(this, &SettingBase::OnAccountFlowEnded));
}

void SettingBase::OnSwitched() {
    SoundHelper::Instance().TriggerHaptic(HapticType::Soft);
}
