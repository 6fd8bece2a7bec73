#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_popup.h"

/// Offers a button for each sign-in provider. It acts on one tap, and closes.
class SaveProgressPopup : public Component {
public:
    static constexpr const char* NAME = "SaveProgressPopup";
    /// Asks before an account is left: its first button confirms, its second cancels.
    static constexpr const char* CONFIRM_NAME = "ConfirmSignOutPopup";

    static bool IsSupportSignInApple() { return false; }

    /// The actions are kept: wrap them with Weak.
    void Setup(Action googleCallback, Action facebookCallback, Action appleCallback);
    void UpdateLocalization();

    void OnGoogleButtonPressed() { Spawn(CloseAfter(_googleCallback)); }
    void OnFacebookButtonPressed() { Spawn(CloseAfter(_facebookCallback)); }
    void OnAppleButtonPressed() { Spawn(CloseAfter(_appleCallback)); }
    void ClosePopup() { Spawn(CloseAfter(nullptr)); }

    void Awake() override;

    Handle<UIPopup> popup;
    Handle<Label> googleLabel;
    Handle<Label> facebookLabel;
    Handle<SceneObject> appleBtn;

private:
    Task<> CloseAfter(Action action);

    Action _googleCallback;
    Action _facebookCallback;
    Action _appleCallback;
    bool _lockAction = false;
};
