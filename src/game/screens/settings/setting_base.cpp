#include "game/screens/settings/setting_base.h"

#include "engine/core/runtime.h"
#include "game/flow/game_master.h"
#include "game/framework/sound/haptic_manager.h"
#include "game/framework/sound/sound_helper.h"
#include "game/online/account/save_progress_popup.h"
#include "game/online/network/network_check.h"

Event<>& SettingBase::onCheatActivated() {
    struct Holder {
        Event<> event;
    };
    return PerRun<Holder>().event;
}

void SettingBase::OnSaveProgressPressed() {
    Guarded([this] {
        // Not queued: it would wait for this popup, whose buttons it needs, to close.
        const UIPopup* popup = UIPopup::ShowByName(SaveProgressPopup::NAME, false);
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
        return ShowConfirmPopup(name, Weak(this, [this, provider] { LogOut(provider); }));

    lockAction = true;
    const Action retry = Weak(this, [this, provider] { LogIn(provider); });
    AccountLinking::LogIn(provider, Weak(this, [this, name, retry] { ShowSignInFailedPopup(name, retry); }),
                          Weak(this, &SettingBase::OnAccountFlowEnded));
}

void SettingBase::LogOut(Provider provider) {
    lockAction = true;
    AccountLinking::LogOut(provider, Weak(this, &SettingBase::OnAccountFlowEnded));
}

void SettingBase::OnSwitched() {
    SoundHelper::Instance().TriggerHaptic(HapticType::Soft);
}
