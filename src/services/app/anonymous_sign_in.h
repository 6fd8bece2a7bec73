#pragma once

#include <functional>
#include <string>

/// Gives the installation an identity with the hosted services, without asking the player anything.
class AnonymousSignIn {
public:
    virtual ~AnonymousSignIn() = default;

    /// Empty while nobody is signed in. A user stays signed in from run to run.
    virtual std::string UserId() const = 0;
    /// `done` is told why it failed, or the empty text.
    virtual void SignIn(std::function<void(std::string error)> done) = 0;
};
