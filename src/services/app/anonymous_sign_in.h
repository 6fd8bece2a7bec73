#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Somebody who is signed in to the hosted services.
struct HostedUser {
    std::string userId;
    bool isAnonymous = true;
    /// The providers that vouch for the user, such as "google.com".
    std::vector<std::string> providerIds;
};

/// Gives the installation an identity with the hosted services, without asking the player anything.
class AnonymousSignIn {
public:
    virtual ~AnonymousSignIn() = default;

    /// A user stays signed in from run to run.
    virtual std::optional<HostedUser> CurrentUser() const = 0;
    /// Empty while nobody is signed in.
    std::string UserId() const { return CurrentUser().value_or(HostedUser()).userId; }
    /// `done` is told why it failed, or the empty text.
    virtual void SignIn(std::function<void(std::string error)> done) = 0;
    /// The next sign-in makes a new user.
    virtual void SignOut() = 0;
};
