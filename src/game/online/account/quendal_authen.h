#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"
#include "services/app/anonymous_sign_in.h"
#include "services/social/social_sign_in.h"

namespace Quendal::Auth {

/// Signs the player in and out, and keeps the links from a provider's account to the data id of the progress
/// that it saves.
class QuendalAuthen : public SingletonMonoNoAutoGen<QuendalAuthen> {
public:
    /// What marks a Google account among a hosted user's providers.
    static constexpr std::string_view GOOGLE = "google";
    /// How long a provider may keep silent, in game time, which stands still under its sheet.
    static constexpr double ANSWER_SECONDS = 20;

    static std::vector<std::string> GetFBPermission() { return {"public_profile"}; }
    /// Waits as long as the player takes. Nothing when the log-in is cancelled, fails or gets no answer.
    Task<std::optional<AccessToken>> SignInWithFacebook();
    /// The game has no Google sign-in: this gives nothing, at once.
    Task<std::optional<HostedUser>> SignInWithGoogle();
    /// Makes sure that there is a hosted user, and answers whether there is.
    Task<bool> RequestSignInAnonymous();
    /// Signs the hosted user out.
    void SignOut();
    void SignOutFacebook();

    bool IsFacebookLoggedIn() const;
    bool IsGoogleLoggedIn() const { return IsLoggedIn(GOOGLE); }
    /// Whether the hosted user is not anonymous, and has a provider whose id contains this one.
    bool IsLoggedIn(std::string_view providerID) const;

    /// The data id that the account is linked to, which is empty when it has no link. Nothing means that the
    /// link could not be read, and must not be replaced.
    Task<std::optional<std::string>> GetLinkDataIDWithUserID(std::string uid);
    /// The same for whoever is signed in, the hosted user first; empty when nobody is.
    Task<std::optional<std::string>> GetLinkedDataID();
    /// Writes a link, and answers whether it is known to be stored.
    Task<bool> LinkedDataIDWithUserID(std::string dataID, std::string userID);
    /// Links the hosted user, unless anonymous, to the data id `userID`.
    void LinkedAccountUID(const std::string& userID);
};

}  // namespace Quendal::Auth
