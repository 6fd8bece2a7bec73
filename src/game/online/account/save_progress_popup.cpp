/*
 * Runs the popup that offers the log-in and log-out buttons. Setup keeps the callbacks, Awake
 * fills the labels and has them follow the language, and CloseAfter runs a chosen action once
 * before it hides the popup.
 */
#include "game/online/account/save_progress_popup.h"

#include <utility>

#include "engine/core/activity.h"
#include "engine/core/waits.h"
#include "game/framework/localization/localization.h"
#include "game/framework/sound/sound_helper.h"
#include "game/framework/ui/ui_popup_base.h"
#include "game/online/account/account_linking.h"

using AccountLinking::Provider;
using Quendal::GameFramework::Localization;
using Quendal::GameFramework::Localized;

namespace {

// The inner Localized translates the provider's name, which then fills the log-in text.
std::string ButtonText(Provider provider, std::string_view nameKey) {
    return AccountLinking::IsLoggedIn(provider) ? Localized("UI_LOGOUT")
                                                : Localized("UI_LOGIN", Localized(nameKey));
}

}  // namespace

void SaveProgressPopup::Setup(Action googleCallback, Action facebookCallback, Action appleCallback) {
    _googleCallback = std::move(googleCallback);
    _facebookCallback = std::move(facebookCallback);
    _appleCallback = std::move(appleCallback);
}

void SaveProgressPopup::UpdateLocalization() {
    if (facebookLabel) facebookLabel->SetText(ButtonText(Provider::Facebook, "UI_FACEBOOK"));
    if (googleLabel) googleLabel->SetText(ButtonText(Provider::Google, "UI_GOOGLE"));
}

void SaveProgressPopup::Awake() {
    if (appleBtn) appleBtn->SetActive(IsSupportSignInApple());
    UpdateLocalization();
    // The event covers later changes only, hence the direct call above.
    if (Localization* localization = Localization::Instance())
        Listen(localization->languageChangedEvent, &SaveProgressPopup::UpdateLocalization);
}

Task<> SaveProgressPopup::CloseAfter(Action action) {
    SoundHelper::Instance().TriggerHaptic(HapticType::Light);
    // The exchange sets the lock and yields its old value: a first tap gets false and goes on, a
    // second gets true and ends after the haptic.
    if (std::exchange(_lockAction, true)) co_return;
    const Activity activity;
    co_await Delay(UIPopupBase::DELAY_BUTTON);
    if (action) action();
    popup->Hide();
}
