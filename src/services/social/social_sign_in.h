#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/weak.h"

/// The proof of a log-in.
struct AccessToken {
    /// The account's id at the social network; the same on every device.
    std::string userId;
};

/// The client of a social network. Its callbacks come on a later frame, and perhaps never. A log-in is kept
/// across starts, as a client keeps its token, until the player logs out or the token proves invalid.
class SocialSignIn {
public:
    virtual ~SocialSignIn() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Action done) = 0;
    /// Tells the network that the application is in use.
    virtual void ActivateApp() = 0;

    /// Asks the player to log in. `done` runs however that ends; CurrentAccessToken() then tells how.
    virtual void LogIn(const std::vector<std::string>& readPermissions, Action done) = 0;
    virtual void LogOut() = 0;
    /// Nothing while nobody is logged in.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
};
