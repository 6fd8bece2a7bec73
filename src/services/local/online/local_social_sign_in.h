#pragma once

#include "services/social/social_sign_in.h"

/// Logs in to test accounts, which live in the host's online store. Its sheet asks for a name and never for a
/// password; a new name makes a new account. As a real client keeps its token, a log-in is kept on the device
/// until the player logs out, and is dropped at a start that finds its account gone.
class LocalSocialSignIn : public SocialSignIn {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(Action done) override;
    /// There is no network to tell.
    void ActivateApp() override {}

    /// The sign-in switch decides how a confirmed sheet ends.
    void LogIn(const std::vector<std::string>& readPermissions, Action done) override;
    void LogOut() override;
    std::optional<AccessToken> CurrentAccessToken() const override { return _token; }

private:
    void Enter(const std::string& name, const Action& done);
    void Keep(const std::string& name);

    std::optional<AccessToken> _token;
    bool _isInitialized = false;
};
