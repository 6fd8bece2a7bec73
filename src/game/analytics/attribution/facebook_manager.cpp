/*
 * Reports an activation at the start, unless `isInitManually` is set, and at each resume
 * regardless of it. If the client is not initialized yet, the report is made from the callback of
 * its initialization.
 */
#include "game/analytics/attribution/facebook_manager.h"

#include "engine/core/runtime.h"
#include "services/social/social_sign_in.h"

void FacebookManager::CheckActivate() {
    SocialSignIn& social = Use<SocialSignIn>();
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        social.Initialize([] { Use<SocialSignIn>().ActivateApp(); });
    }
}

void FacebookManager::Start() {
    if (!isInitManually) CheckActivate();
}

void FacebookManager::OnApplicationPause(bool paused) {
    if (!paused) CheckActivate();
}
