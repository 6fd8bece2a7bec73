#pragma once

#include "services/app/anonymous_sign_in.h"
#include "services/app/app_services.h"
#include "services/app/push_messages.h"

/// The local services depend on nothing, and there is nobody to report a crash to.
class LocalAppServices : public AppServices {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCrashReportCollection(bool /*enabled*/) override {}
};

/// The user is a random id on the device's storage. It follows the sign-in switch.
class LocalAnonymousSignIn : public AnonymousSignIn {
public:
    std::optional<HostedUser> CurrentUser() const override;
    void SignIn(std::function<void(std::string)> done) override;
    void SignOut() override;
};

/// Hands out a token. No operator stands behind it, so no topic ever carries a message.
class LocalPushMessages : public PushMessages {
public:
    void EnableTokenRegistration() override;
    void Subscribe(const std::string& /*topic*/) override {}
};
